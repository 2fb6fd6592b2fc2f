#include "graphics/JpegDecoder.h"

#include "system/Exception.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <memory>

namespace {

// Everything the decoder touches between setjmp and longjmp lives here, reached through a
// pointer, so no automatic variable is left indeterminate by the jump and no C++ object with
// a destructor is skipped.
struct DecodeJob {
    jpeg_decompress_struct Info;
    jpeg_error_mgr Errors;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
    const unsigned char* Data;
    unsigned long Size;
    unsigned char* Pixels;
    int Width;
    int Height;
    bool Created;
    bool HeaderOnly;
};

void FailWithMessage(j_common_ptr info) {
    auto* job = reinterpret_cast<DecodeJob*>(info->client_data);
    (*info->err->format_message)(info, job->Message);
    std::longjmp(job->Jump, 1);
}

// Warnings (level -1) mean damaged data, including a truncated stream that the library
// would otherwise pad silently; treat them as failures. Trace messages are ignored.
void EmitMessage(j_common_ptr info, int level) {
    if (level < 0) {
        FailWithMessage(info);
    }
}

// Plain C-style on purpose: setjmp is only well-defined without live C++ objects.
bool DecodeInto(DecodeJob* job) {
    if (setjmp(job->Jump) != 0) {
        if (job->Created) {
            jpeg_destroy_decompress(&job->Info);
        }
        std::free(job->Pixels);
        job->Pixels = nullptr;
        return false;
    }
    job->Info.err = jpeg_std_error(&job->Errors);
    job->Errors.error_exit = FailWithMessage;
    job->Errors.emit_message = EmitMessage;
    job->Info.client_data = job;
    jpeg_create_decompress(&job->Info);
    job->Created = true;
    jpeg_mem_src(&job->Info, job->Data, job->Size);
    jpeg_read_header(&job->Info, TRUE);
    const long long pixels = static_cast<long long>(job->Info.image_width) * job->Info.image_height;
    if (job->Info.image_width > static_cast<unsigned>(JpegDecoder::kMaxSide) ||
        job->Info.image_height > static_cast<unsigned>(JpegDecoder::kMaxSide) ||
        pixels > JpegDecoder::kMaxPixels) {
        std::snprintf(job->Message, sizeof job->Message, "Image of %u x %u pixels is too large",
                      job->Info.image_width, job->Info.image_height);
        std::longjmp(job->Jump, 1);
    }
    if (job->HeaderOnly) {
        job->Width = static_cast<int>(job->Info.image_width);
        job->Height = static_cast<int>(job->Info.image_height);
        jpeg_destroy_decompress(&job->Info);
        job->Created = false;
        return true;
    }
    job->Info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&job->Info);
    job->Width = static_cast<int>(job->Info.output_width);
    job->Height = static_cast<int>(job->Info.output_height);
    const std::size_t stride = static_cast<std::size_t>(job->Width) * 4;
    job->Pixels = static_cast<unsigned char*>(std::malloc(stride * job->Height));
    if (job->Pixels == nullptr) {
        std::snprintf(job->Message, sizeof job->Message, "Out of memory for the image");
        std::longjmp(job->Jump, 1);
    }
    while (job->Info.output_scanline < job->Info.output_height) {
        JSAMPROW row = job->Pixels + stride * job->Info.output_scanline;
        jpeg_read_scanlines(&job->Info, &row, 1);
    }
    jpeg_finish_decompress(&job->Info);
    jpeg_destroy_decompress(&job->Info);
    job->Created = false;
    return true;
}

} // namespace

namespace {

std::unique_ptr<DecodeJob> Run(const unsigned char* Data, std::size_t Size, bool HeaderOnly) {
    if (Data == nullptr || Size == 0) {
        throw EInvalidGraphic(QStringLiteral("JPEG image is empty"));
    }
    auto job = std::make_unique<DecodeJob>();
    std::memset(job.get(), 0, sizeof(DecodeJob));
    job->Data = Data;
    job->Size = static_cast<unsigned long>(Size);
    job->HeaderOnly = HeaderOnly;
    if (!DecodeInto(job.get())) {
        throw EInvalidGraphic(QStringLiteral("JPEG image is not valid: %1")
                                  .arg(QString::fromLocal8Bit(job->Message)));
    }
    return job;
}

} // namespace

QSize JpegDecoder::ReadSize(const unsigned char* Data, std::size_t Size) {
    const std::unique_ptr<DecodeJob> job = Run(Data, Size, true);
    return {job->Width, job->Height};
}

QImage JpegDecoder::Decode(const unsigned char* Data, std::size_t Size) {
    const std::unique_ptr<DecodeJob> job = Run(Data, Size, false);
    // BGRX bytes in memory are 0xffRRGGBB words on little-endian machines: Qt's RGB32.
    QImage image(
        job->Pixels, job->Width, job->Height, job->Width * 4, QImage::Format_RGB32,
        [](void* pixels) { std::free(pixels); }, job->Pixels);
    return image;
}
