#include "fechamento_teste.h"

#include "core/db/sql_query.h"
#include "sales/closing/credito_pdv_enc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace exigenciasFechamentoTeste {

using namespace Qt::Literals::StringLiterals;
using ::testing::IsEmpty;

// Customer 00000001 has two credits, 30 and 50, in branch "01"; the
// counter sales are journaled for the integration.
class CreditoNoF12 : public FechamentoTeste {
protected:
    void SetUp() override
    {
        FechamentoTeste::SetUp();
        parametro(u"PARAFAT"_s, u"USARCREDITO"_s, u"'S'"_s);
        parametro(u"PARACAD"_s, u"USARINTEG"_s, u"'S'"_s);
        banco.executar(u"CREATE TABLE PARAINT (IMPPDVNAOFISCAL VARCHAR(1))"_s);
        banco.executar(u"INSERT INTO PARAINT (IMPPDVNAOFISCAL) VALUES ('S')"_s);
        for (const auto& [documento, valor] : {std::pair{"00000101", 30}, std::pair{"00000102", 50}})
            banco.executar(u"INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
                           "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO, VALORAPROVEITADO, "
                           "CODEMPRESAORIGEM) VALUES ('01', '51', '%1', '00000001', 'C', '0', '00000000', "
                           "'2026-11-02', %2, 0, '01')"_s.arg(QString::fromLatin1(documento))
                               .arg(valor));
    }
    // Every row a closing writes, by table.
    QString gravado() const
    {
        QStringList l;
        for (const char* t : {"PEDIDOC", "PEDIDOI", "MVGERAL", "ENCEFAT", "MOVIMEN", "MVINTEG"})
            l << QString::fromLatin1(t) + u'=' +
                     QString::number(linhas(u"SELECT COUNT(*) FROM "_s + QString::fromLatin1(t)));
        l << u"CREDITOS.M="_s + QString::number(linhas(u"SELECT COUNT(*) FROM CREDITOS WHERE TIPOREGISTRO = 'M'"_s));
        return l.join(u' ');
    }
    std::string mensagens() const { return dialogos.textos().join(u'|').toStdString(); }
};

// The credit offered when the sale of 60 is handed over, and accepted; another station then
// spends the 50 before F12, so the credit's recording fails inside the
// closing's transaction: the whole attempt is undone (order, stock,
// summary, integration, credit uses), the screen is left enabled with the
// payment as it was, and once the credit is back the second F12 records
// the sale paid by 60 of credit.
TEST_F(CreditoNoF12, FalhaNoCreditoDesfazTudoESegundoF12Grava)
{
    // The hand-over offers the credit.
    dialogos.responder(true);
    venda({{u"000001"_s, u"6"_s}});
    ASSERT_EQ(visaoEnc.textos.value(u"TotalGeral"_s), u"60,00"_s);
    ASSERT_TRUE(enc->Estado().CreditoAceito) << mensagens();
    ASSERT_DOUBLE_EQ(enc->Valor(u"TotalVenda"_s), 0);
    banco.executar(u"UPDATE CREDITOS SET VALORAPROVEITADO = 50 WHERE DOCUMENTO = '00000102'"_s);

    dialogos.limpar();
    enc->BtOkEncerraClick();
    ASSERT_EQ(dialogos.textos().size(), 1) << mensagens();
    EXPECT_TRUE(dialogos.textos()[0].startsWith(u"Ocorreu um erro durante a gravação/faturamento do PDV:\r"_s))
        << mensagens();
    EXPECT_EQ(gravado().toStdString(),
              "PEDIDOC=0 PEDIDOI=0 MVGERAL=0 ENCEFAT=0 MOVIMEN=0 MVINTEG=0 CREDITOS.M=0");
    for (const QString& c : {u"PanelBot"_s, u"BtOkEncerra"_s, u"PageEnc"_s})
        EXPECT_FALSE(visaoEnc.desabilitados.contains(c)) << c.toStdString();
    EXPECT_FALSE(enc->Estado().EncerramentoEmAndamento);
    EXPECT_FALSE(enc->Estado().PedidoGravado);
    EXPECT_TRUE(enc->Estado().CreditoAceito);
    EXPECT_FALSE(visaoEnc.fechada);

    banco.executar(u"UPDATE CREDITOS SET VALORAPROVEITADO = 0"_s);
    dialogos.limpar();
    enc->BtOkEncerraClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << mensagens();
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PEDIDOC"_s), 1);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM ENCEFAT"_s), 1);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MVGERAL"_s), 1);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM CREDITOS WHERE TIPOREGISTRO = 'M'"_s), 2);
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT SUM(VALORMOVIMENTO) FROM CREDITOS WHERE TIPOREGISTRO = 'M'"_s).toDouble(),
                     60);
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT SUM(VALORAPROVEITADO) FROM CREDITOS WHERE TIPOREGISTRO = 'C'"_s).toDouble(),
                     60);
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT VLRDINHEIRO FROM ENCEFAT"_s).toDouble(), 0);
    EXPECT_TRUE(visaoEnc.fechada);
}

}  // namespace exigenciasFechamentoTeste
