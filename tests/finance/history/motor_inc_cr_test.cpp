#include "inc_cr_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_finance_history_motor_inc_cr_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Credit and write-off documents are stored the same way for their type.
TEST(NormalizaDocumentoCredito, CadaTipoGuardaOCodigoDoSeuJeito)
{
    const struct {
        const char *tipo, *digitado, *guardado;
    } casos[] = {{"98", "VC123", "VC00000123"}, {"98", "123", "VC00000123"}, {"98", "VCVC12", "VC00000012"},
                 {"51", "123", "00000123"},     {"55", " 7 ", "00000007"},    {"51", "1234567890", "12345678"},
                 {"56", "ab 1", "ab 1"},        {"99", "X", "X"}};
    for (const auto& c : casos)
        EXPECT_EQ(TMotorIncCr::FNormalizaDocumento(QString::fromLatin1(c.tipo), QString::fromLatin1(c.digitado)),
                  QString::fromLatin1(c.guardado))
            << c.tipo << " " << c.digitado;
}

// The access level decides the buttons of the initial state and where the
// focus goes; only the administrators may configure.
TEST_F(IncCrTeste, EstadoInicialSegueONivelDeAcesso)
{
    visao.nivel = u"1"_s;
    cria();
    EXPECT_FALSE(visao.Habilitado(u"BtInc"_s));
    EXPECT_FALSE(visao.Habilitado(u"BtAlt"_s));
    EXPECT_FALSE(visao.Habilitado(u"BtExc"_s));
    EXPECT_TRUE(visao.Habilitado(u"BtCons"_s));
    EXPECT_TRUE(visao.Habilitado(u"BtLista"_s));
    EXPECT_FALSE(visao.Habilitado(u"BtConfig"_s));
    EXPECT_FALSE(visao.Visivel(u"BtAnterior"_s));
    EXPECT_EQ(visao.foco, u"BtCons"_s);
    visao.nivel = u"2"_s;
    ValoresLogin().UsuarioLogado = u"MESTRE"_s;
    motor->BtCancelarClick();
    EXPECT_TRUE(visao.Habilitado(u"BtInc"_s));
    EXPECT_FALSE(visao.Habilitado(u"BtExc"_s));
    EXPECT_TRUE(visao.Habilitado(u"BtConfig"_s));
    EXPECT_EQ(visao.foco, u"BtInc"_s);
}

// A credit on an order that exists but is not billed is refused and the
// document fields are cleared; on a billed one it is stored with the
// normalised code, and its receipt is shown once committed.
TEST_F(IncCrTeste, CreditoDePedidoNaoFaturadoERecusado)
{
    cria();
    motor->BtIncClick();
    EXPECT_EQ(visao.textos[u"BarraStatus"_s], u"Inclusão"_s);
    chave(u"51"_s, u"123"_s, 0);
    visao.textos[u"DtLancamento"_s] = u"05/03/2026"_s;
    visao.textos[u"VlrCredito"_s] = u"100,00"_s;
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Documento não faturado."_s));
    EXPECT_EQ(visao.textos[u"TipoDocumento"_s], QString());
    EXPECT_EQ(visao.textos[u"Documento"_s], QString());
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM CREDITOS"_s), 0);

    dialogos.limpar();
    chave(u"51"_s, u"124"_s, 0);
    visao.textos[u"DtLancamento"_s] = u"15/01/2026"_s;
    visao.textos[u"VlrCredito"_s] = u"100,00"_s;
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(banco.valor(u"SELECT DOCUMENTO || '|' || TIPODOCUMENTOBAIXA || '|' || DOCUMENTOBAIXA || '|' || "
                          "CODCLIENTE || '|' || USUARIOINC || '|' || CODEMPRESAORIGEM FROM CREDITOS"_s)
                  .toString(),
              u"00000124|0|00000000|00000001|JOAO|01"_s)
        << banco.valor(u"SELECT DOCUMENTO || '|' || TIPODOCUMENTOBAIXA || '|' || DOCUMENTOBAIXA || '|' || "
                       "CODCLIENTE || '|' || USUARIOINC || '|' || CODEMPRESAORIGEM FROM CREDITOS"_s)
               .toString()
               .toStdString();
    EXPECT_THAT(comprovante.titulos, ElementsAre(u"Comprovante de Crédito"_s));
    // The screen stays in inclusion for the next row.
    EXPECT_EQ(motor->Modo(), u"I"_s);
    EXPECT_EQ(visao.textos[u"Documento"_s], QString());
    EXPECT_EQ(visao.foco, u"CodCliente"_s);
}

// A type-98 credit is stored as VC + eight digits, and one that names an
// existing pre-dated cheque settlement is refused; with the receipt switched
// off none is shown.
TEST_F(IncCrTeste, CreditoDeLiquidacaoComChequesGuardaVC)
{
    banco.executar(u"UPDATE PARAFAT SET IMPRIMECREDITOFAT = 'N'"_s);
    banco.executar(u"INSERT INTO LIQRECEBERCHEQUEPRE (CODEMPRESA, ORDEMLIQRECEBER, CODCLIENTE, DATALIQ, VALOR) "
                   "VALUES ('01', 7, '00000001', '2026-03-01', 10)"_s);
    cria();
    motor->BtIncClick();
    chave(u"98"_s, u"VC7"_s, 0);
    EXPECT_FALSE(motor->DocumentoExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O documento já existe."_s));
    dialogos.limpar();
    chave(u"98"_s, u"VC123"_s, 0);
    visao.textos[u"DtLancamento"_s] = u"10/03/2026"_s;
    visao.textos[u"VlrCredito"_s] = u"10,00"_s;
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(banco.valor(u"SELECT DOCUMENTO FROM CREDITOS"_s).toString(), u"VC00000123"_s);
    EXPECT_THAT(comprovante.titulos, IsEmpty());
}

// 30.00 more on a credit of 100.00 that already gave 80.00 is refused;
// 20.00 is accepted, the credit's used amount becomes 100.00 and the debit
// account takes the cash movement, the audit row keeps the value.
TEST_F(IncCrTeste, BaixaNaoPassaDoCreditoGerado)
{
    banco.executar(u"UPDATE PARACAD SET USARLOG = 'S'"_s);
    if (conta(u"SELECT COUNT(*) FROM PARACAD"_s) == 0)
        banco.executar(u"INSERT INTO PARACAD (USARLOG) VALUES ('S')"_s);
    credito(u"51"_s, u"00000124"_s, u"C"_s, u"0"_s, u"00000000"_s, 100, 80);
    credito(u"51"_s, u"00000124"_s, u"M"_s, u"99"_s, u"X1"_s, 80, 0);
    cria();
    contas(u"'1010001'"_s, u"'2010001'"_s);
    motor->BtIncClick();
    chave(u"51"_s, u"124"_s, 1, u"51"_s, u"123"_s);
    visao.textos[u"DtLancamento"_s] = u"05/03/2026"_s;
    visao.textos[u"VlrCredito"_s] = u"30,00"_s;
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O total do crédito aproveitado é maior que o crédito gerado."_s));
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM CREDITOS"_s), 2);

    dialogos.limpar();
    visao.textos[u"VlrCredito"_s] = u"20,00"_s;
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(banco.valor(u"SELECT VALORAPROVEITADO FROM CREDITOS WHERE TIPOREGISTRO = 'C'"_s).toDouble(), 100.0);
    EXPECT_EQ(banco.valor(u"SELECT CONTACX || '|' || DC || '|' || HISTORICO || '|' || LANCAVULSO FROM MOVIMEN"_s)
                  .toString(),
              u"1010001|D|Baixa de Crédito|S"_s);
    EXPECT_EQ(banco.valor(u"SELECT OBSERVACAO FROM MOVLOG WHERE NOMETAB = 'CREDITOS'"_s).toString(),
              u"Inclusão de Crédito 20"_s);
    // A write-off prints no receipt.
    EXPECT_THAT(comprovante.titulos, IsEmpty());
}

// A write-off dated before its credit, or a credit dated after the movement
// date, is refused and the date cleared; 15/01 with a movement date of
// 02/02 is a good credit date.
TEST_F(IncCrTeste, DatasDoLancamento)
{
    credito(u"51"_s, u"00000124"_s, u"C"_s, u"0"_s, u"00000000"_s, 100, 0, u"2026-03-01"_s);
    cria();
    motor->BtIncClick();
    chave(u"51"_s, u"00000124"_s, 1, u"51"_s, u"00000123"_s);
    visao.textos[u"CodCliente"_s] = u"00000001"_s;
    visao.textos[u"DtLancamento"_s] = u"28/02/2026"_s;
    EXPECT_FALSE(motor->DtLancamentoExit2());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"A data de baixa do crédito deverá ser maior ou igual à data de origem do crédito e "
                            "menor ou igual à data do movimento."_s));
    EXPECT_EQ(visao.textos[u"DtLancamento"_s], QString());
    dialogos.limpar();
    visao.indices[u"rgTipoRegistro"_s] = 0;
    visao.textos[u"DtLancamento"_s] = u"11/03/2026"_s;
    EXPECT_FALSE(motor->DtLancamentoExit2());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Data de lançamento do crédito deverá ser menor ou igual à data do movimento."_s));
    dialogos.limpar();
    ValoresLogin().DataMovimento = u"02/02/2026"_s;
    visao.textos[u"DtLancamento"_s] = u"15/01/2026"_s;
    EXPECT_TRUE(motor->DtLancamentoExit2());
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(u'|').toStdString();
}

// A fault at the cash movement rolls the whole inclusion back: no credit
// row is left and no receipt is shown.
TEST_F(IncCrTeste, FalhaNoCaixaNaoDeixaCreditoNemComprovante)
{
    banco.executar(u"CREATE EXCEPTION E_CAIXA_TESTE 'caixa fora do ar'"_s);
    banco.executar(u"CREATE TRIGGER T_CAIXA_TESTE FOR MOVIMEN BEFORE INSERT AS BEGIN EXCEPTION E_CAIXA_TESTE; END"_s);
    cria();
    contas(u"'1010001'"_s, u"'2010001'"_s);
    motor->BtIncClick();
    chave(u"51"_s, u"124"_s, 0);
    visao.textos[u"DtLancamento"_s] = u"05/03/2026"_s;
    visao.textos[u"VlrCredito"_s] = u"50,00"_s;
    motor->BtOkClick();
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(u"Ocorreu um erro durante a inclusão do crédito:\r"_s))
        << dialogos.textos()[0].toStdString();
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM CREDITOS"_s), 0);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM MOVIMEN"_s), 0);
    EXPECT_THAT(comprovante.titulos, IsEmpty());
    EXPECT_FALSE(cn->InTransaction());
}

// With the debit account set an alteration is refused; without it the
// value changes.
TEST_F(IncCrTeste, AlteracaoSoSemContaDeInclusaoDeBaixa)
{
    credito(u"99"_s, u"D1"_s, u"C"_s, u"0"_s, u"00000000"_s, 40, 0);
    cria();
    contas(u"'1010001'"_s, u"'2010001'"_s);
    motor->BtAltClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Alteração de lançamento de crédito não permitida.\rExclua o lançamento de crédito e "
                            "faça um novo com o valor correto."_s));
    EXPECT_EQ(motor->Modo(), QString());
    dialogos.limpar();
    contas(u"NULL"_s, u"NULL"_s);
    motor->BtAltClick();
    chave(u"99"_s, u"D1"_s, 0);
    motor->BtOkClick();
    ASSERT_TRUE(motor->Carregado());
    EXPECT_EQ(visao.foco, u"DtLancamento"_s);
    EXPECT_EQ(visao.textos[u"VlrCredito"_s], u"40,00"_s);
    visao.textos[u"VlrCredito"_s] = u"45,50"_s;
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(banco.valor(u"SELECT VALORMOVIMENTO FROM CREDITOS"_s).toDouble(), 45.5);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM MOVIMEN"_s), 0);
}

// A used credit is not deleted; deleting a write-off lowers its credit's
// used amount and writes the reversal on the credit account.
TEST_F(IncCrTeste, ExclusaoDeBaixaEDeCreditoAproveitado)
{
    credito(u"51"_s, u"00000124"_s, u"C"_s, u"0"_s, u"00000000"_s, 100, 30);
    credito(u"51"_s, u"00000124"_s, u"M"_s, u"99"_s, u"X1"_s, 30, 0);
    cria();
    contas(u"'1010001'"_s, u"'2010001'"_s);
    motor->BtExcClick();
    chave(u"51"_s, u"124"_s, 0);
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não será possível excluir este crédito, pois ele já foi total ou "
                                               "parcialmente aproveitado."_s));
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM CREDITOS"_s), 2);

    dialogos.limpar();
    motor->BtCancelarClick();
    motor->BtExcClick();
    chave(u"51"_s, u"124"_s, 1);
    dialogos.responder(true);
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma exclusão desta baixa de crédito?"_s));
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM CREDITOS WHERE TIPOREGISTRO = 'M'"_s), 0);
    EXPECT_EQ(banco.valor(u"SELECT VALORAPROVEITADO FROM CREDITOS"_s).toDouble(), 0.0);
    EXPECT_EQ(banco.valor(u"SELECT CONTACX || '|' || DC || '|' || HISTORICO FROM MOVIMEN"_s).toString(),
              u"2010001|C|Exclusão de Baixa de Crédito"_s);
    EXPECT_EQ(motor->Modo(), QString());
}

// A search that finds one row loads it; two open the grid, where a row is
// chosen, and previous and next walk the rows found, wrapping with a beep.
TEST_F(IncCrTeste, PesquisaCarregaUmaLinhaOuAbreAGrade)
{
    credito(u"51"_s, u"00000124"_s, u"C"_s, u"0"_s, u"00000000"_s, 100, 50);
    credito(u"51"_s, u"00000124"_s, u"M"_s, u"99"_s, u"X1"_s, 30, 0);
    credito(u"51"_s, u"00000124"_s, u"M"_s, u"99"_s, u"X2"_s, 20, 0);
    cria();
    motor->BtAnteriorClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não há nenhum crédito selecionado."_s));
    dialogos.limpar();

    motor->BtConsClick();
    chave(u"51"_s, u"124"_s, 0);
    motor->BtOkClick();
    EXPECT_TRUE(motor->Carregado());
    EXPECT_FALSE(motor->EmPesquisa());
    EXPECT_EQ(visao.textos[u"VlrAproveitado"_s], u"50,00"_s);
    EXPECT_EQ(visao.textos[u"MostraCliente"_s], u"MARIA"_s);

    motor->BtCancelarClick();
    motor->BtConsClick();
    chave(u"51"_s, u"124"_s, 1);
    motor->BtOkClick();
    ASSERT_TRUE(motor->EmPesquisa());
    EXPECT_TRUE(visao.layoutPesquisa);
    EXPECT_EQ(visao.grade.size(), 2);
    EXPECT_EQ(visao.textos[u"BarraStatus"_s], u"Pesquisa"_s);
    EXPECT_EQ(visao.foco, u"GridCreditos"_s);
    EXPECT_FALSE(visao.Visivel(u"BtInc"_s));
    EXPECT_TRUE(visao.Visivel(u"BtVoltar"_s));
    visao.linhaAtual = 1;
    motor->PEscolheCredito();
    EXPECT_FALSE(motor->EmPesquisa());
    EXPECT_EQ(visao.textos[u"DocumentoBaixa"_s], u"X2"_s);
    EXPECT_TRUE(visao.Visivel(u"BtProximo"_s));
    motor->BtProximoClick();
    EXPECT_EQ(visao.textos[u"DocumentoBaixa"_s], u"X1"_s);
    EXPECT_EQ(visao.bipes, 1);
    motor->BtAnteriorClick();
    EXPECT_EQ(visao.textos[u"DocumentoBaixa"_s], u"X2"_s);
    EXPECT_EQ(visao.bipes, 2);
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(u'|').toStdString();

    // Nothing found clears the key.
    motor->BtCancelarClick();
    motor->BtConsClick();
    chave(u"51"_s, u"999"_s, 0);
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Documento não cadastrado."_s));
    EXPECT_EQ(visao.textos[u"Documento"_s], QString());
}

// The customer: an empty code opens the search, the walk-in customer and an
// unknown code are refused.
TEST_F(IncCrTeste, ClienteDoCredito)
{
    banco.executar(u"UPDATE PARAFAT SET CLIENTEAV = '00000009'"_s);
    cria();
    motor->BtIncClick();
    janelas.cliente = QPair<QString, QString>{u"00000001"_s, u"MARIA"_s};
    EXPECT_TRUE(motor->CodClienteExit2());
    EXPECT_EQ(janelas.pesquisas, 1);
    EXPECT_EQ(visao.textos[u"MostraCliente"_s], u"MARIA"_s);
    visao.textos[u"CodCliente"_s] = u"9"_s;
    EXPECT_FALSE(motor->CodClienteExit2());
    visao.textos[u"CodCliente"_s] = u"5"_s;
    EXPECT_FALSE(motor->CodClienteExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não é permitido lançar crédito para cliente avulso."_s,
                                               u"Cliente não Cadastrado."_s));
}

// Typing a code chooses its list entry, "00" the write-off list's none;
// choosing an entry types its code.
TEST_F(IncCrTeste, ListasDeDocumento)
{
    cria();
    visao.textos[u"TipoDocumento"_s] = u"98"_s;
    motor->TipoDocumentoChange();
    EXPECT_EQ(visao.indices[u"MostraDocumento"_s], 3);
    visao.textos[u"TipoDocumento"_s] = u"77"_s;
    motor->TipoDocumentoChange();
    EXPECT_EQ(visao.indices[u"MostraDocumento"_s], -1);
    visao.textos[u"TipoDocumentoBaixa"_s] = u"00"_s;
    motor->TipoDocumentoBaixaChange();
    EXPECT_EQ(visao.indices[u"MostraDocumentoBaixa"_s], 0);
    visao.indices[u"MostraDocumento"_s] = 1;
    motor->MostraDocumentoClick();
    EXPECT_EQ(visao.textos[u"TipoDocumento"_s], u"55"_s);
    visao.textos[u"TipoDocumentoBaixa"_s] = {};
    motor->MostraDocumentoBaixaEnter(true);
    EXPECT_THAT(visao.listasAbertas, ElementsAre(u"MostraDocumentoBaixa"_s));
}

}  // namespace teste_finance_history_motor_inc_cr_test
