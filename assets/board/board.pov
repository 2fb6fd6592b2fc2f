// KP4-SS-30 four-port USB 3 hub board, top view, as shown in the settings
// utility's main window. Rendered by make-board.sh; see README.md.
//
// Coordinates are the pixel coordinates of the final 600x484 picture
// (see parts.inc). The places the program highlights are listed in README.md
// and every part below is kept inside its place.

#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 10 adc_bailout 0.004 }

#include "parts.inc"

// ------------------------------------------------------------------ camera
// a long lens high above the middle of the board: the board surface maps
// exactly onto the 600x484 frame, tall parts show a little of their sides
#declare CamH = 2000;
camera {
  location <300, CamH, -242>
  direction -y * CamH / 300 * (600 / 484) / 2
  right x * 600 / 484
  up z
}

// ------------------------------------------------------------------ lights
// key: large soft box up and to the left of the board
light_source { <-520, 1250, 460> color rgb <1.00, 0.98, 0.95> * 1.0
  fade_distance 1500 fade_power 2
  area_light <520, 0, 0>, <0, 0, 520>, 9, 9 adaptive 1 circular orient }
// overhead diffuser giving the solder mask its sheen
light_source { <250, 2300, -150> color rgb <0.95, 0.97, 1.0> * 0.30
  area_light <900, 0, 0>, <0, 0, 900>, 6, 6 adaptive 1 circular orient }
// weak bounce from the lower right
light_source { <1100, 900, -1000> color rgb <1.0, 0.97, 0.92> * 0.10
  area_light <400, 0, 0>, <0, 0, 400>, 4, 4 adaptive 0 circular orient }

// soft box above the camera: seen only in reflections, it gives the glossy
// solder mask and the metal shells their sheen
box { <-500, 2300, -800>, <1000, 2310, 250>
  texture {
    pigment { gradient x color_map { [0 rgb 1.0] [0.45 rgb 0.9] [0.6 rgb 0.35] [1 rgb 0.6] } scale 1500 translate x * -500 }
    finish { emission 0.9 diffuse 0 }
  }
  no_shadow no_image }

sky_sphere { pigment { gradient y color_map { [0 rgb 0.02] [0.55 rgb 0.30] [1 rgb 0.85] } } }

// ------------------------------------------------------------------ bench
// dark anti-static mat under the board
plane { y, -8.02
  texture {
    pigment { granite color_map { [0 rgb 0.030] [1 rgb 0.050] } scale 1.5 }
    normal { granite 0.6 scale 1.2 }
    finish { ambient 0.01 diffuse 0.6 phong 0.05 phong_size 10 }
  }
}

// ------------------------------------------------------------------ board
#declare BX0 = 14;  #declare BY0 = 8;  #declare BX1 = 594;  #declare BY1 = 476;
#declare Holes = array[4] { <36, 30>, <536, 30>, <36, 454>, <536, 454> }

difference {
  RBox(BX0, BY0, BX1, BY1, -8, 0, 14)
  #for (I, 0, 3) Disc(Holes[I].x, Holes[I].y, 8, -20, 5) #end
  texture { T_Mask }
}
// FR-4 core seen along the board edge
difference {
  RBox(BX0 - 0.01, BY0 - 0.01, BX1 + 0.01, BY1 + 0.01, -7.5, -0.6, 14)
  RBox(BX0 + 1, BY0 + 1, BX1 - 1, BY1 - 1, -9, 1, 13)
  texture { pigment { rgb <0.55, 0.52, 0.30> } finish { ambient 0.02 diffuse 0.6 } }
}

// mounting holes: plated ring with stitching
#for (I, 0, 3)
  difference { Disc(Holes[I].x, Holes[I].y, 14, -8.2, 0.5) Disc(Holes[I].x, Holes[I].y, 8, -9, 1) texture { T_Gold } }
  difference { Disc(Holes[I].x, Holes[I].y, 7.99, -8.1, 0.4) Disc(Holes[I].x, Holes[I].y, 7.4, -9, 1) texture { T_Gold } }
  #for (K, 0, 7)
    object { Disc(Holes[I].x + 11 * cos(radians(K * 45 + 22.5)), Holes[I].y + 11 * sin(radians(K * 45 + 22.5)), 0.8, 0.45, 0.55) texture { T_Hole } }
  #end
#end

// fiducials
#macro Fiducial(cx, cy)
  object { Disc(cx, cy, 3, 0, 0.5) texture { T_Gold } }
  object { Disc(cx, cy, 6.5, -0.2, 0.05) texture { pigment { rgb <0.16, 0.20, 0.10> } finish { ambient 0.02 diffuse 0.6 phong 0.3 phong_size 50 } } }
#end
Fiducial(170, 22)
Fiducial(565, 466)
Fiducial(24, 436)

// ------------------------------------------------------------------ silkscreen
Silk("TORVEN", 300, 436, 15, 0.5)
Silk("KP4-SS-30", 300, 456, 9, 0.5)
Silk("USB 3.0  4-PORT HUB", 196, 88, 6, 0.5)
Silk("REV B", 430, 464, 6, 0.5)
Silk("2024-07", 430, 454, 5, 0.5)
SilkLine(224, 446.5, 376, 446.5, 1.0)

// serial number label
union {
  box { <214, 0.3, -53>, <290, 1.1, -29> texture { pigment { rgb <0.93, 0.93, 0.90> } normal { granite 0.2 scale 1.5 } finish { ambient 0.03 diffuse 0.8 phong 0.15 phong_size 20 } } }
  #declare Rb = seed(4711);
  #declare bx = 220;
  #while (bx < 284)
    #local bw = 0.7 + floor(rand(Rb) * 3) * 0.7;
    box { <bx, 1.1, -46>, <bx + bw, 1.15, -32> texture { T_Ink } }
    #declare bx = bx + bw + 0.7 + floor(rand(Rb) * 2) * 0.7;
  #end
  FlatText(MarkFont, "SN 2407130457", 252, 49.5, 4.2, 0.5, 0, 1.1, 0.05, T_Ink)
}

// ------------------------------------------------------------------ USB A (downstream) sockets
#macro UsbA(cy, Num)
  #local hw = 32.75;  #local xs = 498;  #local xf = 604;  #local Hs = 33;
  union {
    difference {
      SoftBox(xs, cy - hw, xf, cy + hw, 0.2, Hs, 1.6)
      // latch windows (U shaped cuts with a spring tongue)
      #for (S, -1, 1, 2)
        #local yc = cy + S * 12.5;
        box { <560, Hs - 3, -(yc - 5)>, <586, Hs + 1, -(yc - 3.8)> }
        box { <560, Hs - 3, -(yc + 3.8)>, <586, Hs + 1, -(yc + 5)> }
        box { <584.8, Hs - 3, -(yc + 5)>, <586, Hs + 1, -(yc - 5)> }
      #end
      // fold line at the rear
      box { <xs + 3, Hs - 0.5, -(cy + hw + 1)>, <xs + 3.8, Hs + 1, -(cy - hw - 1)> }
      texture { T_Nickel }
    }
    #for (S, -1, 1, 2)
      #local yc = cy + S * 12.5;
      // slot bottoms: dark
      box { <560, Hs - 3.2, -(yc + 5)>, <586, Hs - 2.9, -(yc - 5)> texture { T_NickelDark } }
      // tongue bent slightly inwards
      box { <560, Hs - 1.6, -(yc + 3.8)>, <584.8, Hs - 0.6, -(yc - 3.8)> rotate z * 0 texture { T_Nickel } }
      // embossed dimples holding the insulator
      object { sphere { 0, 1 } scale <5, 0.9, 2.2> translate <522, Hs, -(cy + S * 21)> texture { T_Nickel } }
    #end
    // flared front lip
    difference {
      RBox(597, cy - hw - 1.8, xf, cy + hw + 1.8, 0.2, Hs + 1.6, 1.2)
      RBox(596, cy - hw + 1.2, xf + 1, cy + hw - 1.2, 2.5, Hs - 1.4, 0.5)
      texture { T_Nickel }
    }
    // board retention legs
    #for (X, 0, 1)
      #for (S, -1, 1, 2)
        box { <512 + X * 54, 0, -(cy + S * hw)>, <520 + X * 54, Hs - 6, -(cy + S * (hw + 1.1))> texture { T_Nickel } }
      #end
    #end
    // blue insulator standing out at the rear, with the contact tails
    object { RBox(488, cy - 26, xs + 1, cy + 26, 0.2, 25, 1.0) texture { T_Blue } }
    object { RBox(491, cy - 22, xs + 1, cy + 22, 25, 27, 0.5) texture { T_Blue } }
    #for (K, 0, 3)
      #local yp = cy - 10.5 + K * 7;
      box { <483.5, 11, -(yp - 1)>, <490, 13, -(yp + 1)> texture { T_Tin } }
      box { <483.5, 0.3, -(yp - 1)>, <485.5, 13, -(yp + 1)> texture { T_Tin } }
    #end
    #for (K, 0, 4)
      #local yp = cy - 14 + K * 7;
      box { <487, 20, -(yp - 1)>, <491, 22, -(yp + 1)> texture { T_Tin } }
      box { <487, 0.3, -(yp - 1)>, <489, 22, -(yp + 1)> texture { T_Tin } }
    #end
  }
  // footprint silkscreen and port label
  SilkLine(480, cy - hw - 4, 594, cy - hw - 4, 1.0)
  SilkLine(480, cy + hw + 4, 594, cy + hw + 4, 1.0)
  SilkLine(480, cy - hw - 4, 480, cy + hw + 4, 1.0)
  Silk(concat("P", str(Num, 0, 0)), 528, cy - 50, 8, 0.5)
#end
UsbA(97, 1)
UsbA(197, 2)
UsbA(297, 3)
UsbA(397, 4)

// per-port RGB LED on the board edge, above each socket
#for (I, 0, 3)
  Place(RGBLed(), 579, 47 + 100 * I, 0)
  Silk(concat("LED", str(I + 3, 0, 0)), 556, 47 + 100 * I, 5, 1)
  R06(548, 56 + 100 * I, 0)
  R06(548, 38 + 100 * I, 0)
#end

// ------------------------------------------------------------------ USB 3 B (upstream) socket
#declare BCy = 221;
union {
  #local xf = 22;  #local xr = 118;
  // (modelled with the plug entry at x = 22, moved right below)
  // lower body
  difference {
    SoftBox(xf, BCy - 29.5, xr, BCy + 29.5, 0.2, 40, 1.6)
    #for (S, -1, 1, 2)
      #local yc = BCy + S * 25.2;
      box { <44, 37, -(yc - 1.6)>, <66, 41, -(yc - 0.6)> }
      box { <44, 37, -(yc + 0.6)>, <66, 41, -(yc + 1.6)> }
      box { <44, 37, -(yc + 1.6)>, <45, 41, -(yc - 1.6)> }
    #end
    texture { T_Nickel }
  }
  // SuperSpeed hood on top
  difference {
    SoftBox(xf, BCy - 21, xr, BCy + 21, 39, 55, 1.6)
    #for (S, -1, 1, 2)
      #local yc = BCy + S * 10;
      box { <40, 52, -(yc - 4.5)>, <64, 56, -(yc - 3.4)> }
      box { <40, 52, -(yc + 3.4)>, <64, 56, -(yc + 4.5)> }
      box { <40, 52, -(yc + 4.5)>, <41.2, 56, -(yc - 4.5)> }
    #end
    box { <xr - 4.2, 54.5, -(BCy + 22)>, <xr - 3.4, 56, -(BCy - 22)> }
    texture { T_Nickel }
  }
  object { sphere { 0, 1 } scale <6, 0.9, 2.2> translate <96, 55, -(BCy)> texture { T_Nickel } }
  // flared front lip
  object { RBox(xf, BCy - 31, xf + 5, BCy + 31, 0.2, 41.5, 1) texture { T_Nickel } }
  object { RBox(xf, BCy - 22.5, xf + 5, BCy + 22.5, 40, 56.5, 1) texture { T_Nickel } }
  // insulator and tails at the rear
  object { RBox(xr - 1, BCy - 25, 130, BCy + 25, 0.2, 30, 1) texture { T_Blue } }
  object { RBox(xr - 1, BCy - 17, 127, BCy + 17, 30, 44, 1) texture { T_Blue } }
  #for (K, 0, 3)
    #local yp = BCy - 10.5 + K * 7;
    box { <128, 14, -(yp - 1)>, <136, 16, -(yp + 1)> texture { T_Tin } }
    box { <134, 0.3, -(yp - 1)>, <136, 16, -(yp + 1)> texture { T_Tin } }
  #end
  #for (K, 0, 4)
    #local yp = BCy - 14 + K * 7;
    box { <125, 36, -(yp - 1)>, <132, 38, -(yp + 1)> texture { T_Tin } }
    box { <130, 0.3, -(yp - 1)>, <132, 38, -(yp + 1)> texture { T_Tin } }
  #end
  // retention legs
  #for (S, -1, 1, 2)
    box { <80, 0, -(BCy + S * 29.5)>, <90, 34, -(BCy + S * 30.6)> texture { T_Nickel } }
  #end
  translate x * 5
}
SilkLine(22, BCy - 34, 145, BCy - 34, 1.0)
SilkLine(22, BCy + 34, 145, BCy + 34, 1.0)
SilkLine(145, BCy - 34, 145, BCy + 34, 1.0)
Silk("USB 3.0 UP", 152, 178, 6, 0)

// ------------------------------------------------------------------ power and activity LEDs
Place(ThtLed(14.5, 12.5, 44, <0.10, 1.0, 0.25>, 1), 62, 122, 0)
Place(ThtLed(9.5, 7.5, 27, <1.0, 0.10, 0.06>, 0), 106, 122, 0)
SilkRing(62, 122, 16.5, 1.0)
SilkRing(106, 122, 11.2, 1.0)
Silk("PWR", 62, 144, 6, 0.5)
Silk("ACT", 106, 144, 6, 0.5)
R06(62, 164, 0)
R06(106, 164, 0)
Silk("R1", 76, 164, 5, 0)
Silk("R2", 120, 164, 5, 0)

// ------------------------------------------------------------------ DC input: screw terminal, barrel jack, jumpers
// two-way screw terminal, wire entries facing the left edge
#declare TCy = 296;
union {
  #local x0 = 6;  #local x1 = 44;  #local Ht = 48;
  difference {
    SoftBox(x0, TCy - 25.4, x1, TCy + 25.4, 0.2, Ht, 1.6)
    // front step above the wire entries
    box { <x0 - 1, 30, -(TCy + 30)>, <x0 + 9, Ht + 1, -(TCy - 30)> }
    // screw wells
    Disc(x0 + 24, TCy - 12.7, 8.4, 34, Ht + 1)
    Disc(x0 + 24, TCy + 12.7, 8.4, 34, Ht + 1)
    // parting groove between the two ways
    box { <x0 + 9, Ht - 2, -(TCy + 0.5)>, <x1 + 1, Ht + 1, -(TCy - 0.5)> }
    // wire entry openings
    box { <x0 - 1, 6, -(TCy - 12.7 + 7)>, <x0 + 6, 24, -(TCy - 12.7 - 7)> }
    box { <x0 - 1, 6, -(TCy + 12.7 + 7)>, <x0 + 6, 24, -(TCy + 12.7 - 7)> }
    texture { T_TermGreen }
  }
  #for (S, -1, 1, 2)
    #local yc = TCy + S * 12.7;
    difference {
      object { sphere { 0, 1 } scale <7.8, 3.0, 7.8> translate <x0 + 24, 37, -(yc)> }
      box { <-12, -1, -1.1>, <12, 5, 1.1> rotate y * (S * 28 + 12) translate <x0 + 24, 38.6, -(yc)> }
      texture { T_Nickel }
    }
    // clamp visible in the entry
    box { <x0, 6, -(yc - 6.5)>, <x0 + 6.5, 8, -(yc + 6.5)> texture { T_Nickel } }
  #end
}
Silk("+", 50, TCy - 12.7, 7, 0)
Silk("-", 50, TCy + 12.7, 7, 0)

// barrel jack, plug entry facing the left edge
#declare JCy = 378;
union {
  #local x0 = 6;  #local x1 = 76;  #local Hj = 54;
  difference {
    union {
      SoftBox(x0 + 14, JCy - 22.5, x1, JCy + 22.5, 0.2, Hj, 2.5)
      // rounded nose around the plug entry
      intersection {
        cylinder { <x0, 27, -(JCy)>, <x0 + 16, 27, -(JCy)>, 29 }
        box { <x0, 0.2, -(JCy + 22.5)>, <x0 + 16, Hj, -(JCy - 22.5)> }
      }
    }
    // moulded ribs and recess on top
    box { <x0 + 22, Hj - 1.2, -(JCy + 16)>, <x0 + 24, Hj + 1, -(JCy - 16)> }
    box { <x0 + 28, Hj - 1.2, -(JCy + 16)>, <x0 + 30, Hj + 1, -(JCy - 16)> }
    RBox(x0 + 40, JCy - 12, x0 + 62, JCy + 12, Hj - 1.5, Hj + 1, 2)
    texture { T_Black }
  }
  // solder lugs at the rear and side
  box { <x1, 0.3, -(JCy + 4)>, <x1 + 5, 22, -(JCy - 4)> texture { T_Tin } }
  box { <x1 - 6, 0.3, -(JCy + 24)>, <x1 - 2, 16, -(JCy + 22.5)> texture { T_Tin } }
  box { <x1 - 26, 0.3, -(JCy - 22.5)>, <x1 - 18, 14, -(JCy - 24)> texture { T_Tin } }
}
Silk("5V DC", 112, 372, 7, 0.5)
// centre-positive polarity mark
SilkRing(100, 392, 4, 0.9)
object { Disc(100, 392, 1.6, 0.3, 0.62) texture { T_Silk } }
Silk("-", 89, 392, 7, 1)
Silk("+", 111, 392, 7, 0)
Silk("J1", 112, 410, 6, 0.5)

// three 3-pin jumpers, shunts on the middle and right pins (VBUS)
#macro Jumper(cx, cy, Shunt)
  union {
    difference {
      box { <cx - 19, 0.2, -(cy + 6.3)>, <cx + 19, 12.5, -(cy - 6.3)> }
      #for (K, -1, 0)
        box { <cx + 6.35 + K * 12.7 - 0.4, 11.8, -(cy + 7)>, <cx + 6.35 + K * 12.7 + 0.4, 13, -(cy - 7)> }
      #end
      texture { T_Black }
    }
    #for (K, -1, 1)
      #local px = cx + K * 12.7;
      intersection {
        box { <px - 1.6, 0, -(cy + 1.6)>, <px + 1.6, 42, -(cy - 1.6)> }
        plane { <1, 1, 0>, 0 rotate y * 0 translate <px + 1.6 - 1.0, 42, 0> }
        plane { <-1, 1, 0>, 0 translate <px - 1.6 + 1.0, 42, 0> }
        plane { <0, 1, 1>, 0 translate <0, 42, -(cy - 1.6 + 1.0)> }
        plane { <0, 1, -1>, 0 translate <0, 42, -(cy + 1.6 - 1.0)> }
        texture { T_Gold }
      }
    #end
    #if (Shunt)
      difference {
        SoftBox(cx + 6.35 - 12.6, cy - 6.2, cx + 6.35 + 12.6, cy + 6.2, 12.6, 44, 1.0)
        RBox(cx + 6.35 - 8, cy - 2.4, cx + 6.35 + 8, cy + 2.4, 42.5, 45, 0.6)
        texture { T_BlackGloss }
      }
      box { <cx + 6.35 - 7, 42.4, -(cy + 2)>, <cx + 6.35 + 7, 42.6, -(cy - 2)> texture { T_Gold } }
    #end
  }
#end
#for (I, 0, 2)
  Jumper(97, 282 + 20 * I, 1)
#end
Silk("VEXT", 76, 302, 6.5, 1)
Silk("VBUS", 123, 302, 6.5, 0)
SilkRect(74.5, 272, 120.5, 332, 0.9)
Silk("JP1", 97, 340, 5, 0.5)

// ------------------------------------------------------------------ hub controller and its neighbours
#declare UX = 330;  #declare UY = 247;
Place(QFP(50, 16, 2.5, 6.5, 7.5, "TORVEN", "TV4301-QF", "2427 A2"), UX, UY, 0)
Silk("U1", UX - 40, UY - 40, 6, 0.5)
object { Disc(UX - 36, UY - 30, 1.6, 0.3, 0.62) texture { T_Silk } }

// decoupling caps around the controller
#for (I, 0, 4)
  C06(UX - 44, UY - 20 + I * 10, 90 * mod(I, 2))
  C06(UX - 20 + I * 8, UY - 44, 90)
#end
C06(UX - 16 + 0, UY + 44, 90)
C06(UX - 8, UY + 44, 90)
R06(UX + 0, UY + 44, 90)
R06(UX + 44, UY + 0, 0)
R06(UX + 44, UY + 6, 0)
C08(UX - 58, UY - 30, 90)
C08(UX - 58, UY + 28, 90)

// crystal with load capacitors
Place(Crystal("24.000"), 262, 302, 0)
C06(226, 320, 90)
C06(298, 320, 90)
Silk("Y1", 262, 322, 6, 0.5)
R06(262, 334, 0)

// configuration EEPROM
Place(DualRow(24.5, 19.5, 7.5, 4, 6.35, 5.5, "24C02", 1), 250, 140, 0)
Silk("U3", 250, 118, 6, 0.5)
C06(276, 140, 90)
R06(230, 160, 0)
R06(246, 160, 0)
R06(262, 160, 0)

// status push button footprint (not fitted) and debug header pads
#for (K, 0, 3)
  object { Disc(346 + K * 12.7, 44, 3.4, 0, 0.6) texture { T_Tin } }
  object { Disc(346 + K * 12.7, 44, 1.5, 0, 0.7) texture { T_Hole } }
#end
SilkRect(338, 36, 392, 52, 0.8)
Silk("DBG", 338, 28, 5.5, 0)

// ------------------------------------------------------------------ power section
Place(Elco(16, 38, "220"), 188, 300, 180)
Silk("C1", 188, 274, 6, 0.5)
Silk("+", 164, 300, 7, 0.5)
Place(Elco(13, 32, "100"), 188, 356, 180)
Silk("C2", 208, 376, 6, 0.5)
Place(SOT223("TR33"), 248, 378, 0)
Silk("U2", 276, 360, 6, 0.5)
Place(Tant(), 248, 412, 0)
Place(Tant(), 296, 380, 90)
C06(220, 400, 90)
C06(276, 400, 90)
// reverse polarity diode (SMA) and resettable fuse (1812)
union {
  box { <-11, 0.4, -7>, <11, 10, 7> texture { T_Epoxy } }
  box { <-8.5, 10, -7.05>, <-5.5, 10.1, 7.05> texture { pigment { rgb 0.55 } finish { ambient 0.02 diffuse 0.7 } } }
  box { <-14, 0.3, -4>, <-10.5, 5, 4> texture { T_Tin } }
  box { <10.5, 0.3, -4>, <14, 5, 4> texture { T_Tin } }
  rotate y * 90 translate <160, 0, -408>
}
Silk("D1", 160, 428, 6, 0.5)
union {
  box { <-18, 0.4, -8>, <18, 8, 8> texture { pigment { rgb <0.70, 0.62, 0.10> } finish { ambient 0.02 diffuse 0.7 phong 0.3 phong_size 50 } } }
  box { <-22.5, 0.3, -8.2>, <-18, 8.2, 8.2> texture { T_Tin } }
  box { <18, 0.3, -8.2>, <22.5, 8.2, 8.2> texture { T_Tin } }
  FlatText(MarkFont, "200", 0, 0, 6, 0.5, 0, 8, 0.03, texture { pigment { rgb 0.15 } finish { ambient 0.02 diffuse 0.6 } })
  translate <196, 0, -432>
}
Silk("F1", 196, 446, 6, 0.5)
// 1.1 V core regulator and its inductor
Place(SOT23(0, "A1V"), 300, 330, 0)
Place(Inductor(30, 15, "2R2"), 380, 336, 0)
Silk("L1", 380, 358, 6, 0.5)
C08(406, 336, 90)
C06(300, 346, 0)

// per-port power switches, VBUS bulk caps, ESD arrays
#for (I, 0, 3)
  #local cy = 97 + 100 * I;
  Place(SOT23(0, "PS2"), 446, cy + 44, 0)
  C06(430, cy + 44, 90)
  R06(462, cy + 44, 90)
  Place(Tant(), 452, cy - 34, 0)
  Place(SOT23(1, "E6"), 452, cy, 90)
  FB08(412, cy - 34, 0)
#end
Place(SOT23(1, "E6"), 176, 221, 90)

// ------------------------------------------------------------------ copper
// downstream SuperSpeed and USB 2 pairs: six traces per port
#declare TW = 1.3;
#for (J, 0, 5)
  // port 1: up from the top row of pins, then right
  #local x0 = UX + 6.25 + J * 2.5;  #local y0 = UY - 31;  #local yb = 168.25 + J * 2.5;  #local ye = 84.5 + J * 5;
  Trace(array[4] { <x0, y0>, <x0, yb>, <x0 + (yb - ye), ye>, <484, ye> }, TW)
  // port 2: right from the upper right pins, then up
  #local y0 = UY - 18.75 + J * 2.5;  #local xa = 380 + J * 2.5;  #local ye = 184.5 + J * 5;
  Trace(array[4] { <UX + 31, y0>, <xa, y0>, <xa + (y0 - ye), ye>, <484, ye> }, TW)
  // port 3: right from the lower right pins, then down
  #local y0 = UY + 6.25 + J * 2.5;  #local xa = 385 - J * 2.5;  #local ye = 284.5 + J * 5;
  Trace(array[4] { <UX + 31, y0>, <xa, y0>, <xa + (ye - y0), ye>, <484, ye> }, TW)
  // port 4: down from the bottom row of pins, then right
  #local x0 = UX + 6.25 + J * 2.5;  #local y0 = UY + 31;  #local yb = 325.75 - J * 2.5;  #local ye = 409.5 - J * 5;
  Trace(array[4] { <x0, y0>, <x0, yb>, <x0 + (ye - yb), ye>, <484, ye> }, TW)
  // upstream: left from the left row of pins to the type-B socket
  #local y0 = UY - 8.75 + J * 2.5;  #local xa = 270 - J * 2.5;  #local ye = 208.5 + J * 5;
  Trace(array[4] { <UX - 31, y0>, <xa, y0>, <xa - (y0 - ye), ye>, <139, ye> }, TW)
#end
// crystal
Trace(array[3] { <UX - 31, UY + 13.75>, <300, UY + 13.75>, <291, 302> }, 1.2)
Trace(array[3] { <UX - 31, UY + 16.25>, <240, UY + 16.25>, <233, 302> }, 1.2)
// EEPROM bus
Trace(array[3] { <UX - 11.25, UY - 31>, <UX - 11.25, 150>, <262, 150> }, 1.0)
Trace(array[3] { <UX - 13.75, UY - 31>, <UX - 13.75, 146>, <262, 146> }, 1.0)
// LED lines
Trace(array[4] { <UX - 31, UY - 16.25>, <286, UY - 16.25>, <250, 195>, <150, 195> }, 1.0)
Trace(array[3] { <150, 195>, <120, 164>, <112, 164> }, 1.0)
Trace(array[4] { <UX - 31, UY - 18.75>, <288, UY - 18.75>, <252, 192>, <160, 192> }, 1.0)
Trace(array[3] { <160, 192>, <125, 175>, <68, 175> }, 1.0)
#for (I, 0, 3)
  // RGB LED data chain along the board edge
  Trace(array[3] { <556, 38 + 100 * I>, <566, 38 + 100 * I>, <570, 43 + 100 * I> }, 1.0)
  Trace(array[3] { <556, 56 + 100 * I>, <566, 56 + 100 * I>, <570, 51 + 100 * I> }, 1.0)
  // switch enable / fault
  Trace(array[3] { <UX + 31, UY - 3.75 + I * 2.5>, <364 + I * 4, UY - 3.75 + I * 2.5>, <370 + I * 4, UY - 10 + I * 2.5> }, 1.0)
  // VBUS stubs to vias (the rail runs on the bottom layer)
  Trace(array[2] { <452, 97 + 100 * I - 44>, <452, 97 + 100 * I - 64> }, 4.5)
#end
// power input
Trace(array[4] { <46, 284>, <60, 270>, <140, 262>, <166, 262> }, 6)
Trace(array[3] { <82, 378>, <140, 378>, <160, 396> }, 6)
Trace(array[3] { <172, 300>, <150, 330>, <150, 396> }, 6)
Trace(array[3] { <160, 420>, <174, 432>, <178, 432> }, 6)
Trace(array[3] { <214, 432>, <240, 432>, <248, 420> }, 6)
Trace(array[3] { <204, 356>, <224, 356>, <236, 366> }, 5)
Trace(array[4] { <248, 364>, <248, 350>, <280, 330>, <292, 330> }, 4)
Trace(array[3] { <366, 336>, <346, 316>, <346, 300> }, 3)
Trace(array[2] { <394, 336>, <406, 336> }, 4)

// chip fan-out: short stubs from the remaining pins to vias
#for (I, 0, 9)
  #if (mod(I, 3) != 1)
    #local px = UX - 18.75 + I * 2.5;
    Trace(array[2] { <px, UY - 31>, <px, UY - 36 - mod(I, 2) * 4> }, 0.9)
    Via(px, UY - 36 - mod(I, 2) * 4)
  #end
#end
#for (I, 0, 9)
  #if (mod(I, 4) != 2)
    #local px = UX - 18.75 + I * 2.5;
    Trace(array[2] { <px, UY + 31>, <px, UY + 35 + mod(I, 2) * 4> }, 0.9)
    Via(px, UY + 35 + mod(I, 2) * 4)
  #end
#end
#for (I, 0, 15)
  #if (I < 3 | I > 10)
    #local py = UY - 18.75 + I * 2.5;
    Trace(array[2] { <UX - 31, py>, <UX - 36 - mod(I, 2) * 4, py> }, 0.9)
    Via(UX - 36 - mod(I, 2) * 4, py)
  #end
#end

// stitching: rows along the edges and between the ports
#for (K, 0, 22)
  #local px = 64 + K * 20;
  #if (abs(px - 170) > 12) GVia(px, 16) #end
  #if (abs(px - 430) > 22 & px > 120) GVia(px, 468) #end
#end
#for (I, 0, 3)
  #local cy = 97 + 100 * I;
  GVia(452, cy - 64)
  GVia(400, cy + 26) GVia(400, cy + 34) GVia(408, cy + 30)
  GVia(478, cy + 50) GVia(490, cy + 50) GVia(502, cy + 50)
  Via(440, cy + 56)
#end
#for (K, 0, 5) GVia(150 + K * 10, 104) GVia(150 + K * 10, 112) #end
#for (K, 0, 3) GVia(22, 70 + K * 12) #end
GVia(166, 262) GVia(174, 262) GVia(200, 262)
GVia(346, 300) GVia(262, 346) Via(230, 176) Via(276, 176)
#for (K, 0, 4) GVia(UX - 9 + K * 4.5, UY + 58) #end
#for (K, 0, 3) GVia(214 + K * 8, 450) GVia(214 + K * 8, 458) #end

// ------------------------------------------------------------------ ground pour
DrawCopper(
  RBox(BX0 + 5, BY0 + 5, BX1 - 5, BY1 - 5, 0, PourH, 10),
  union {
    RBox(UX - 37, UY - 37, UX + 37, UY + 37, -1, 1, 3)       // controller fan-out
    RBox(226, 286, 300, 318, -1, 1, 3)                        // crystal
    RBox(218, 128, 282, 152, -1, 1, 3)                        // EEPROM
    #for (I, 0, 3) Disc(Holes[I].x, Holes[I].y, 19, -1, 1) #end
    RBox(336, 36, 394, 52, -1, 1, 2)                          // debug pads
    RBox(BX0 + 2, 262, 70, 410, -1, 1, 3)                     // input connectors
    Disc(170, 22, 9, -1, 1) Disc(565, 466, 9, -1, 1) Disc(24, 436, 9, -1, 1)
  },
  1.2, BX0, BY0, BX1, BY1, 12, 10)
