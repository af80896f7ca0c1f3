// The trays of a printer as its CUPS description names them.
#include "printing/screens/impressora_sistema_qt.h"

#include <gtest/gtest.h>

namespace teste_printing_screens_impressora_sistema_qt_test {

using namespace Qt::Literals::StringLiterals;

// The result lists the trays by the text after the slash, in file order; a tray with no such text,
// like Manual, goes by its keyword.
TEST(BandejasDoPpd, AsEntradasInputSlotPeloTextoMostrado)
{
    // Tray1 comes twice, so a repeat has to be dropped, and PageSize has the same layout under
    // another keyword, so it has to be passed over.
    const QString ppd = u"*PPD-Adobe: \"4.3\"\n"
                        u"*OpenUI *InputSlot/Media Source: PickOne\n"
                        u"*DefaultInputSlot: Auto\n"
                        u"*InputSlot Auto/Automático: \"<</ManualFeed false>>setpagedevice\"\n"
                        u"*InputSlot Tray1/Bandeja 1: \"<</MediaPosition 1>>setpagedevice\"\n"
                        u"*InputSlot Manual: \"<</ManualFeed true>>setpagedevice\"\n"
                        u"*InputSlot Tray1/Bandeja 1: \"repeated\"\n"
                        u"*CloseUI: *InputSlot\n"
                        u"*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"_s;
    EXPECT_EQ(TImpressoraSistemaQt::BandejasDoPpd(ppd),
              QStringList({u"Automático"_s, u"Bandeja 1"_s, u"Manual"_s}));
    // No InputSlot line gives an empty list.
    EXPECT_TRUE(TImpressoraSistemaQt::BandejasDoPpd(u"*PageSize A4/A4: \"x\"\n"_s).isEmpty());
}

}  // namespace teste_printing_screens_impressora_sistema_qt_test
