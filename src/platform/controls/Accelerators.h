#pragma once
// Captions mark their accelerator key with "&": "&File" reads "File". "&&" stands for one
// literal "&", as everywhere in the platform.

#include <QString>

QString WithoutAccelerators(const QString& Caption);
