#include "model/estoque/seriais_documento_bo.h"
#include "model/estoque/series/contser.h"

#include <gtest/gtest.h>

namespace teste_model_estoque_seriais_documento_bo_test {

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

// A reservation grid row: blank, the count of marks at OK, a serial typed
// twice; the first refusal wins.
TEST(SeriaisDocumentoBO, RecusaDaLinhaDaGradeDeReserva)
{
    using Falha = TSeriaisDocumentoBO::TFalhaLinha;
    struct Caso {
        const char* nome;
        QList<TSeriaisDocumentoBO::TLinhaGrade> linhas;
        int linha;
        int quantidade;
        bool ok;
        Falha falha;
        QString mensagem;
    };
    const QString contagem =
        QStringLiteral("O número de seriais selecionados está diferente da quantidade informada para o produto!");
    const Caso casos[] = {
        {"passa", {{true, "A1"}, {true, "A2"}}, 1, 2, true, Falha::Nenhuma, {}},
        {"em branco antes da contagem", {{true, "A1"}, {true, "  "}}, 1, 3, true, Falha::EmBranco,
         QStringLiteral("Número de serial não pode ficar em branco.\rFavor informar um número de serial válido!")},
        {"linha fora da grade", {{true, "A1"}}, 4, 1, false, Falha::EmBranco,
         QStringLiteral("Número de serial não pode ficar em branco.\rFavor informar um número de serial válido!")},
        {"faltam marcas no OK", {{true, "A1"}, {false, "A2"}}, 0, 2, true, Falha::Contagem, contagem},
        {"fora do OK a contagem não conta", {{true, "A1"}, {false, "A2"}}, 0, 2, false, Falha::Nenhuma, {}},
        // Marks are counted from the top up to the quantity: more marks pass.
        {"marcas a mais", {{true, "A1"}, {true, "A2"}, {true, "A3"}}, 0, 2, true, Falha::Nenhuma, {}},
        {"nenhuma marca passa", {{false, "A1"}}, 0, 2, true, Falha::Nenhuma, {}},
        // Serials compare exactly, marked or not.
        {"repetida", {{true, "A1"}, {false, "A1"}}, 1, 1, false, Falha::Repetida,
         QStringLiteral("A serie A1 já foi informada!")},
        {"espaço distingue", {{true, "A1"}, {true, "A1 "}}, 0, 2, true, Falha::Nenhuma, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto recusa = TSeriaisDocumentoBO::RecusaLinha(c.linhas, c.linha, c.quantidade, c.ok);
        EXPECT_EQ(recusa.Falha, c.falha);
        EXPECT_EQ(recusa.Mensagem, c.mensagem);
    }
}

// The entry/return grid at OK: repeats (two empty rows alike), warranty
// dates, serials the document of origin did not carry out.
TEST(SeriaisDocumentoBO, GradeDeEntradaEDevolucao)
{
    using Bo = TSeriaisDocumentoBO;
    EXPECT_EQ(Bo::RecusaRepetida({"A1", "A2", "A3"}).Linha, -1);
    EXPECT_EQ(Bo::RecusaRepetida({"A1", "", "A1"}).Linha, 2);
    EXPECT_EQ(Bo::RecusaRepetida({"A1", "A2", "A1"}).Mensagem, QStringLiteral("A série A1 já foi informada!"));
    EXPECT_EQ(Bo::RecusaRepetida({"A1", "", ""}).Linha, 2);
    EXPECT_EQ(Bo::RecusaRepetida({"A1", "A1 "}).Linha, -1);  // compared as typed

    EXPECT_EQ(Bo::DataGarantia("  "), QString());
    EXPECT_EQ(Bo::DataGarantia("31/12/2027"), QStringLiteral("31/12/2027"));
    EXPECT_EQ(Bo::DataGarantia("31/02/2027"), std::nullopt);
    EXPECT_EQ(Bo::DataGarantia("xx"), std::nullopt);

    QStringList perguntados;
    const auto naOrigem = [&](const QString& Serial) {
        perguntados << Serial;
        return Serial.startsWith(QLatin1Char('V'));
    };
    EXPECT_EQ(Bo::RecusaForaDaOrigem({" V1 ", "", "V2"}, naOrigem).Linha, -1);
    EXPECT_EQ(perguntados, (QStringList{"V1", "V2"}));  // trimmed, blanks not asked
    const auto fora = Bo::RecusaForaDaOrigem({"V1", " X9", "X8"}, naOrigem);
    EXPECT_EQ(fora.Linha, 1);
    EXPECT_EQ(fora.Mensagem, QStringLiteral("A série X9 não está no documento de origem da devolução!"));
}

// A serial typed for an order: twice (the second row is named), too long;
// the rows counted as typed; the picker's marks.
TEST(SeriaisDocumentoBO, SerialDigitadoNoPedido)
{
    using Bo = TSeriaisDocumentoBO;
    auto r = Bo::RecusaDigitado({"A1", " A1", "B2"}, QStringLiteral("A1"), 0);
    EXPECT_TRUE(r.Repetido);
    EXPECT_EQ(r.Linha, 1);
    EXPECT_EQ(r.Mensagem, QStringLiteral("O Serial A1 já foi informado para o Produto."));
    EXPECT_EQ(Bo::RecusaDigitado({"A1", "B2"}, QStringLiteral("A1"), 0).Linha, -1);
    const QString longo = QString(21, QLatin1Char('9'));
    r = Bo::RecusaDigitado({"A1", longo}, longo, 1);
    EXPECT_FALSE(r.Repetido);
    EXPECT_EQ(r.Linha, 1);
    EXPECT_EQ(r.Mensagem, QStringLiteral("O Serial informado é Inválido. O tamanho máximo do Serial deve ser 20."));
    EXPECT_EQ(Bo::RecusaDigitado({QString(20, QLatin1Char('9'))}, QString(20, QLatin1Char('9')), 0).Linha, -1);

    EXPECT_EQ(Bo::SeriaisInformados({"A1", " ", "", "B2"}), 2);

    TContser serial;
    serial.SetId_Item_Reserva(7);
    EXPECT_FALSE(Bo::ReservadaAoItem(serial, 7));  // no document holds it
    serial.SetDoctoreserva(QStringLiteral("00000010"));
    EXPECT_TRUE(Bo::ReservadaAoItem(serial, 7));
    EXPECT_FALSE(Bo::ReservadaAoItem(serial, 8));
    EXPECT_EQ(Bo::RecusaMarcados(2, 2), QString());
    EXPECT_EQ(Bo::RecusaMarcados(1, 2),
              QStringLiteral("O número de seriais selecionados está diferente da quantidade informada para o produto."));
}

}  // namespace

}  // namespace teste_model_estoque_seriais_documento_bo_test
