#include "model/estoque/seriais_documento_bo.h"
#include "model/estoque/series/contser.h"

#include <gtest/gtest.h>

namespace {

// Why a serial's current row keeps it out of the document's reservation.
TEST(SeriaisDocumentoBO, RecusaDaReservaPelaSituacaoDoSerial)
{
    struct Caso {
        const char* tipo;
        const char* documento;
        const char* motivo;
        bool bloqueado;
        const char* reserva;
        QString recusa;
    };
    const Caso casos[] = {
        {"01", "00000010", "", false, "", {}},
        // Sold by another document; a transfer (55) and the document itself pass.
        {"51", "00000010", "", false, "",
         QStringLiteral("O serial SN01 foi vendido pelo documento 00000010.\r"
                        "Para entrar com ele novamente use NF de devolução!")},
        {"55", "00000010", "", false, "", {}},
        {"51", "00000077", "", false, "", {}},
        // A blocking reason comes before the blocked list.
        {"01", "", "AVARIA", true, "", QStringLiteral("O serial SN01 está bloqueado. \rMotivo: AVARIA.")},
        {"01", "", "", true, "", QStringLiteral("O serial SN01 está bloqueado. ")},
        {"01", "", "", false, "00000099", QStringLiteral("O serial SN01 está reservado para o documento 00000099.")},
        {"01", "", "", false, "00000077", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.documento + " " + c.motivo + " " + c.reserva);
        TContser serial;
        serial.SetTipomov(QLatin1String(c.tipo));
        serial.SetDocumento(QLatin1String(c.documento));
        serial.SetMotivobloqueio(QLatin1String(c.motivo));
        serial.SetDoctoreserva(QLatin1String(c.reserva));
        int perguntas = 0;
        const QString recusa = TSeriaisDocumentoBO::RecusaReserva(serial, QStringLiteral("SN01"), QStringLiteral("00000077"),
                                                                  [&] {
                                                                      ++perguntas;
                                                                      return c.bloqueado;
                                                                  });
        EXPECT_EQ(recusa, c.recusa);
        // The blocked list is asked only once the row itself passes.
        const bool recusadaAntes = recusa.contains(QStringLiteral("foi vendido")) || recusa.contains(QStringLiteral("Motivo"));
        EXPECT_EQ(perguntas, recusadaAntes ? 0 : 1);
    }
}

}  // namespace
