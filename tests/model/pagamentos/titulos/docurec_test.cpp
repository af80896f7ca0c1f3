// Receivable documents: change tracking, the partial update, the key texts,
// the reads by origin and the checks the billing makes before it writes.
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/pagamentos/titulos/docurec.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_pagamentos_titulos_docurec_test {

namespace {

// Provides two registered customers and helpers that write and read DOCUREC rows by plain SQL,
// apart from the DAO being tested. The tests without a database check how a document records its
// changes and how the update text is built from them. Those with one show the effect: the DAO
// writes the changed columns over the row found by the key, and the read methods answer for an
// origin, an invoice or a number.
class Docurec : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        // Codes 1 and 2 are registered. A test that needs a customer outside the register uses
        // another code.
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BIA')");
    }

    // A document of branch 01, open unless told.
    void documento(const char* Cliente, const char* Tipo, const char* Codigo, const char* Origem,
                   const char* Situacao = "1", double Valor = 100, const char* Vinculo = "")
    {
        // The values go in through a single arg call, so a percent sign inside one of them is not
        // taken for a later placeholder. QString::number writes the amount with a point whatever
        // the locale, as SQL needs.
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "SITUACAO, VALORDOCTO, VALORDESC, VALORPAGO, DT_VENCIMENTO, CODVINCULO) VALUES "
                                      "('01', '%1', '%2', '%3', '%4', '%5', %6, 0, 0, '2024-04-10', '%7')")
                           .arg(QLatin1String(Cliente), QLatin1String(Tipo), QLatin1String(Codigo),
                                QLatin1String(Origem), QLatin1String(Situacao), QString::number(Valor),
                                QLatin1String(Vinculo)));
    }

    QVariant coluna(const char* Coluna, const char* Cliente, const char* Codigo)
    {
        // Bound to branch 01 and type DP, so a document of type FT cannot be read through it.
        return banco.valor(QStringLiteral("SELECT %1 FROM DOCUREC WHERE CODEMPRESA = '01' AND CODCLIENTE = '%2' "
                                          "AND TIPODOCTO = 'DP' AND CODDOCTO = '%3'")
                               .arg(QLatin1String(Coluna), QLatin1String(Cliente), QLatin1String(Codigo)));
    }

    std::unique_ptr<TSQLConnection> cn;
};

// Turns the recorded changes into texts such as "SITUACAO=SITUACAO", column first and property
// path second, so that content and order are compared at once.
QStringList colunas(const TDocurec& d)
{
    QStringList c;
    for (const auto& a : d.Alteracoes())
        c << a.Coluna + QLatin1Char('=') + a.Caminho;
    return c;
}

// Each call makes a new object, which lets a test tell a comparison by brand code from one by
// pointer.
std::shared_ptr<TBandeiracartao> bandeira(const char* Codigo)
{
    auto b = std::make_shared<TBandeiracartao>();
    b->SetCodbandeira(QLatin1String(Codigo));
    return b;
}

}  // namespace

TEST(DocurecAlteracoes, CadaColunaUmaVezNaOrdemDaPrimeiraMudanca)
{
    TDocurec d;
    EXPECT_TRUE(d.Alteracoes().isEmpty());
    // Giving a new document the values it already has is not a change: zero for the amount and an
    // empty text for the situation.
    d.SetValordocto(0);
    d.SetSituacao(QString());
    EXPECT_TRUE(d.Alteracoes().isEmpty());

    d.SetSituacao(QStringLiteral("1"));
    d.SetValordocto(10);
    // SITUACAO is already recorded, so it gets no second entry and keeps its place ahead of
    // VALORDOCTO.
    d.SetSituacao(QStringLiteral("2"));
    // This setter and the next leave no entry in the list, so a change made through them alone
    // would not reach the update.
    d.SetCodCliente(QStringLiteral("00000009"));
    d.SetIncluiDoctoSpedF500(1);
    d.SetBandeira(bandeira("VISA"));
    d.SetBandeira(bandeira("VISA"));  // another object, the same brand
    // A real change of brand, but the column was recorded with the first VISA and is not repeated.
    // The path leads through the brand object to its code.
    d.SetBandeira(bandeira("MAST"));
    EXPECT_EQ(colunas(d), (QStringList{"SITUACAO=SITUACAO", "VALORDOCTO=VALORDOCTO",
                                       "CODBANDEIRA=BANDEIRA.CODBANDEIRA"}));
}

TEST(DocurecAlteracoes, ValorEmAbertoETextoDaAtualizacao)
{
    TDocurec d;
    d.SetValordocto(100);
    d.SetValordesc(5);
    d.SetValorpago(30);
    // The open amount is the document's value less discount and payment: 100 - 5 - 30 = 65.
    EXPECT_DOUBLE_EQ(d.ValorEmAberto(), 65);

    TDocurec boleto;
    // Starts with some text to show that a document without changes empties it instead of leaving
    // it as it was.
    QString sql = QStringLiteral("x");
    TDocurecDao::MontarSQLAtualizacao(boleto, sql);
    EXPECT_TRUE(sql.isEmpty());
    boleto.SetNossonumero(QStringLiteral("123"));
    boleto.SetStatus_Boleto(2);
    boleto.SetQrCode_Boleto(QStringLiteral("qr"));
    TDocurecDao::MontarSQLAtualizacao(boleto, sql);
    // Only the changed columns are set, in the order they were changed, with a comma after each
    // but the last. The key parameters have a p in front, so a changed CODCLIENTE can be bound
    // beside the key's own. The mixture of CR and CR LF is part of the expected text.
    EXPECT_EQ(sql, QStringLiteral("UPDATE DOCUREC SET\r"
                                  "    NOSSONUMERO = :NOSSONUMERO,\r\n"
                                  "    STATUS_BOLETO = :STATUS_BOLETO,\r\n"
                                  "    QRCODE_BOLETO = :QRCODE_BOLETO\r\n"
                                  "WHERE\r"
                                  "    CODEMPRESA = :pCODEMPRESA\r"
                                  "AND CODCLIENTE = :pCODCLIENTE\r"
                                  "AND TIPODOCTO  = :pTIPODOCTO \r"
                                  "AND CODDOCTO   = :pCODDOCTO  \r"));
}

TEST(DocurecAlteracoes, ValorPorCaminhoDePropriedades)
{
    TDocurec d;
    d.GetCliente()->SetCodcliente(QStringLiteral("00000003"));
    d.SetCodempresa(QStringLiteral("01"));
    const TObjetoRtti o(&d);
    QVariant v;
    // The path is followed from the customer object to its property, and the small letters of the
    // first step show that case does not matter.
    TDocurec::ValorPropriedade(o, QStringLiteral("cliente.CODCLIENTE"), v);
    EXPECT_EQ(v.toString(), QStringLiteral("00000003"));
    TDocurec::ValorPropriedade(o, QStringLiteral("CODEMPRESA"), v);
    EXPECT_EQ(v.toString(), QStringLiteral("01"));
    // The document has no agreement object, so the path ends in a null value and the '01' left in
    // v by the previous call is replaced.
    TDocurec::ValorPropriedade(o, QStringLiteral("CONVENIO.CODIGO"), v);
    EXPECT_TRUE(v.isNull());
    try {
        // A plain text cannot be stepped into: this raises and names the step that was not an
        // object.
        TDocurec::ValorPropriedade(o, QStringLiteral("CODEMPRESA.X"), v);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Propriedade CODEMPRESA não é um objeto"));
    }
}

// Each description is padded with blanks to sixteen characters, so "Aberto" is followed by ten. A
// code outside 1 to 7, here 8, gives sixteen blanks and not an empty text.
TEST(DocurecSituacao, DescricoesComDezesseisPosicoes)
{
    const std::pair<const char*, const char*> casos[] = {
        {"1", "Aberto          "}, {"2", "Liquidado       "}, {"3", "Parc. Liquidado "}, {"4", "Cancelado       "},
        {"5", "Em Protesto     "}, {"6", "Devolvido       "}, {"7", "Creditado       "}, {"8", "                "},
    };
    for (const auto& [codigo, descricao] : casos)
        EXPECT_EQ(DescricaoSituacaoDocurec(QLatin1String(codigo)), QLatin1String(descricao)) << codigo;
}

TEST_F(Docurec, LidoSemAlteracoesEGravaSoOQueMudou)
{
    // Its code is the CODVINCULO given to the document below, so reading the document also brings
    // the agreement's name.
    banco.executar("INSERT INTO CARTCON (CODIGO, NOME) VALUES ('0004', 'CONVENIO')");
    documento("00000001", "DP", "123-2", "55000123", "1", 100, "0004");
    TDocurecDao dao(cn.get());
    auto d = dao.Retornar(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("DP"),
                          QStringLiteral("123-2"));
    ASSERT_TRUE(d);
    // Filling the object from the row must not count as changing it, or the first update would
    // write all its columns.
    EXPECT_TRUE(d->Alteracoes().isEmpty());
    EXPECT_EQ(d->GetCliente()->GetNome(), QStringLiteral("ANA"));
    ASSERT_TRUE(d->GetConvenio());
    EXPECT_EQ(d->GetConvenio()->GetNome(), QStringLiteral("CONVENIO"));
    EXPECT_FALSE(d->GetBandeira());
    // The full key joins branch, customer, type and document. The partial one stops after the
    // dash, so '123-2' becomes '123-' and fits the other instalments too.
    EXPECT_EQ(d->GetChave(), QStringLiteral("0100000001DP123-2"));
    EXPECT_EQ(d->GetChaveParcial(), QStringLiteral("0100000001DP123-"));
    // With nothing changed there is nothing to write, and the answer is false rather than an
    // error.
    EXPECT_FALSE(dao.Atualizar(*d));

    // Another station changes the value meanwhile; the slip's columns alone
    // are written over it.
    banco.executar("UPDATE DOCUREC SET VALORDOCTO = 90 WHERE CODDOCTO = '123-2'");
    d->SetNossonumero(QStringLiteral("000123"));
    d->SetStatus_Boleto(2);
    d->SetQrCode_Boleto(QStringLiteral("qr"));
    d->SetDt_vencimento(QDateTime(QDate(2024, 5, 2), QTime(15, 30)));
    EXPECT_TRUE(dao.Atualizar(*d));
    EXPECT_EQ(coluna("NOSSONUMERO", "00000001", "123-2").toString(), QStringLiteral("000123"));
    EXPECT_EQ(coluna("STATUS_BOLETO", "00000001", "123-2").toInt(), 2);
    EXPECT_EQ(coluna("QRCODE_BOLETO", "00000001", "123-2").toString(), QStringLiteral("qr"));
    EXPECT_EQ(coluna("DT_VENCIMENTO", "00000001", "123-2").toDateTime(), QDateTime(QDate(2024, 5, 2), QTime(0, 0)));
    // The object still holds 100, but VALORDOCTO was not changed through it, so the other
    // station's 90 survives.
    EXPECT_DOUBLE_EQ(coluna("VALORDOCTO", "00000001", "123-2").toDouble(), 90);
    // The four changes are still recorded after the update, so calling Atualizar again on this
    // object would write them once more.
    EXPECT_EQ(d->Alteracoes().size(), 4);

    QString chave;
    // Without a dash the partial key keeps nothing of the document number, while the full key has
    // it with the outer blanks removed.
    d->SetCoddocto(QStringLiteral(" 1232 "));
    TDocurecDao::MontarChave(*d, QStringLiteral("P"), chave);
    EXPECT_EQ(chave, QStringLiteral("0100000001DP"));
    TDocurecDao::MontarChave(*d, QStringLiteral("X"), chave);
    EXPECT_EQ(chave, QStringLiteral("0100000001DP1232"));
}

// The same number exists for both customers. Giving the document read for the first one another
// customer changes the key it is written by, so the second customer's row gets 77 and the first
// stays at 100: the row is not moved.
TEST_F(Docurec, OutroClienteGravaPelaChaveNova)
{
    documento("00000001", "DP", "500-1", "55000500");
    documento("00000002", "DP", "500-1", "55000501");
    TDocurecDao dao(cn.get());
    auto d = dao.Retornar("01", "00000001", "DP", "500-1");
    ASSERT_TRUE(d);
    auto bia = std::make_shared<TCliente>();
    bia->SetCodcliente(QStringLiteral("00000002"));
    d->SetCliente(bia);
    d->SetValordocto(77);
    EXPECT_EQ(colunas(*d), (QStringList{"CODCLIENTE=CLIENTE.CODCLIENTE", "VALORDOCTO=VALORDOCTO"}));
    EXPECT_TRUE(dao.Atualizar(*d));
    EXPECT_DOUBLE_EQ(coluna("VALORDOCTO", "00000002", "500-1").toDouble(), 77);
    EXPECT_DOUBLE_EQ(coluna("VALORDOCTO", "00000001", "500-1").toDouble(), 100);
}

// A customer absent from the register still yields a customer object with the code from the row.
// The update takes its key from there, so without that code the payment would not find its row.
TEST_F(Docurec, ClienteForaDoCadastroGuardaOCodigoDaChave)
{
    documento("00000077", "DP", "9-1", "55000009");
    TDocurecDao dao(cn.get());
    auto d = dao.Retornar("01", "00000077", "DP", "9-1");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GetCliente()->GetCodcliente(), QStringLiteral("00000077"));
    d->SetValorpago(25);
    EXPECT_TRUE(dao.Atualizar(*d));
    EXPECT_DOUBLE_EQ(coluna("VALORPAGO", "00000077", "9-1").toDouble(), 25);
}

// Leaves the middle of three documents unchanged. Its update answers false and ends the loop, so
// the first row is written, the third is not, and the false result does not mean that nothing was
// stored.
TEST_F(Docurec, ListaParaNoPrimeiroSemMudancaEFalhaDizOMotivo)
{
    documento("00000001", "DP", "1-1", "55000001");
    documento("00000001", "DP", "1-2", "55000001");
    documento("00000001", "DP", "1-3", "55000001");
    TDocurecDao dao(cn.get());
    // The order is asked for because the checks below pick the documents by position.
    auto lista = dao.RetornarLista(TCondicaoSQL(QStringLiteral("WHERE NUMDOCORIG = :ORIGEM ORDER BY CODDOCTO"),
                                                {{QStringLiteral("ORIGEM"), QStringLiteral("55000001")}}));
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 3);
    EXPECT_EQ(lista->GetItem(2)->GetCoddocto(), QStringLiteral("1-3"));
    lista->GetItem(0)->SetValordesc(1);
    lista->GetItem(2)->SetValordesc(3);
    EXPECT_FALSE(dao.AtualizarLista(*lista));
    EXPECT_DOUBLE_EQ(coluna("VALORDESC", "00000001", "1-1").toDouble(), 1);
    EXPECT_DOUBLE_EQ(coluna("VALORDESC", "00000001", "1-3").toDouble(), 0);
    // An empty list has no document to fail on, so it counts as a success.
    EXPECT_TRUE(dao.AtualizarLista(TColDocurec()));

    // Too long for its column, so the database refuses it and the reason arrives behind the DAO's
    // text.
    lista->GetItem(0)->SetSituacao(QStringLiteral("22"));  // one character at most
    try {
        dao.Atualizar(*lista->GetItem(0));
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TDocurecDao.\rMotivo: ")));
    }

    EXPECT_FALSE(dao.RetornarLista(TCondicaoSQL(QStringLiteral("WHERE NUMDOCORIG = 'NADA'"))));
    // This method takes the bare condition, while RetornarLista above is given the WHERE as well.
    // The two forms are not interchangeable.
    const auto primeiro = dao.RetornarPrimeiro(TCondicaoSQL(QStringLiteral(" CODDOCTO = :C"), {{QStringLiteral("C"), QStringLiteral("1-2")}}));
    ASSERT_TRUE(primeiro);
    EXPECT_EQ(primeiro->GetCoddocto(), QStringLiteral("1-2"));
    EXPECT_TRUE(dao.Excluir("01", "00000001", "DP", "1-2"));
    EXPECT_FALSE(dao.Retornar("01", "00000001", "DP", "1-2"));
}

TEST_F(Docurec, DocumentosDeUmaVendaPelaOrigem)
{
    documento("00000001", "DP", "7-1", "55000007");
    documento("00000001", "DP", "7-2", "55000007");
    documento("00000001", "DP", "8-1", "55000008");
    TDocurecDao dao(cn.get());
    // A branch or an origin made of blanks gives null, the same answer as for a sale without
    // documents.
    EXPECT_FALSE(dao.RetornarDocumentosOrigem(QStringLiteral(" "), QStringLiteral("55000007")));
    EXPECT_FALSE(dao.RetornarDocumentosOrigem(QStringLiteral("01"), QStringLiteral("  ")));
    const auto lista = dao.RetornarDocumentosOrigem(QStringLiteral("01"), QStringLiteral("55000007"));
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->Count(), 2);
    EXPECT_TRUE(lista->ContemDocumento(*lista->GetItem(1)));
    // A document already in the list is refused with false, so adding twice does not double it.
    EXPECT_FALSE(lista->Adicionar(lista->GetItem(0)));
    EXPECT_FALSE(dao.RetornarPorDocOrigem(QStringLiteral("02"), QStringLiteral("55000007")));
}

// Takes one sale through the states that decide the answer: both documents open, one at '3', which
// counts as settled, the same one at '6', which does not, and then the invoice that groups them.
TEST_F(Docurec, SemLiquidacaoNemNaFaturaQueAgrupouOsDocumentos)
{
    documento("00000001", "DP", "7-1", "55000007");
    documento("00000001", "DP", "7-2", "55000007");
    TDocurecDao dao(cn.get());
    EXPECT_TRUE(dao.DocumentosSemLiquidacao("55000007", "01", "00000001"));
    banco.executar("UPDATE DOCUREC SET SITUACAO = '3' WHERE CODDOCTO = '7-2'");
    EXPECT_FALSE(dao.DocumentosSemLiquidacao("55000007", "01", "00000001"));
    banco.executar("UPDATE DOCUREC SET SITUACAO = '6' WHERE CODDOCTO = '7-2'");

    // Grouped into invoice 00000012, whose own document is settled; another
    // invoice's settled document does not count.
    banco.executar("INSERT INTO DOCURECFATURA (CODEMPRESA, CODCLIENTE, CODDOCTO, NUMDOCORIG, FATURA) "
                   "VALUES ('01', '00000001', '7-1', '55000007', '00000012')");
    // The number before the dash is what ties this document to an invoice. 00000013 is not the
    // sale's invoice, so the answer stays true.
    documento("00000001", "FT", "00000013-1", "", "2");
    EXPECT_TRUE(dao.DocumentosSemLiquidacao("55000007", "01", "00000001"));
    // Now the settled document belongs to 00000012. The sale's own documents are unchanged, yet
    // the answer turns to false.
    documento("00000001", "FT", "00000012-1", "", "2");
    EXPECT_FALSE(dao.DocumentosSemLiquidacao("55000007", "01", "00000001"));
    EXPECT_EQ(dao.RetornaFatura("01", "00000001", "55000007"), QStringLiteral("00000012"));
    // A sale that was not grouped for this customer gives an empty text.
    EXPECT_EQ(dao.RetornaFatura("01", "00000002", "55000007"), QString());
}

TEST_F(Docurec, DocumentoRepetidoSoComONumeroExato)
{
    // Both numbers contain "12" and neither may block it. The third document has the exact number
    // but another type, so it does not block an FT either.
    documento("00000001", "FT", "112", "");
    documento("00000001", "FT", "1200", "");
    documento("00000001", "DP", "12", "");
    TDocurecDao dao(cn.get());
    EXPECT_NO_THROW(dao.ValidarDocumentoInexistente("01", "00000001", "FT", "12"));
    EXPECT_NO_THROW(dao.ValidarDocumentoInexistente("01", "00000002", "DP", "12"));
    try {
        // The trailing blank does not hide the existing document, and the message repeats the
        // number as it was passed, blank included.
        dao.ValidarDocumentoInexistente("01", "00000001", "DP", "12 ");
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Já existe um contas a receber cadastrado para o documento \r\"DP - 12 \" para a "
                                 "empresa \"01\"."));
    }

    // A document the caller's own transaction wrote, not yet committed.
    cn->StartTransaction({});
    // The query uses the same connection as the DAO, so the check runs inside the transaction and
    // can see the row before it is committed.
    TSQLQuery q(cn.get());
    q.SQL() << QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) "
                              "VALUES ('01', '00000001', 'FT', '12')");
    q.ExecSQL();
    EXPECT_THROW(dao.ValidarDocumentoInexistente("01", "00000001", "FT", "12"), std::exception);
    // Takes the row back only after the check, which depends on the transaction being open.
    cn->Rollback({});
}

}  // namespace teste_model_pagamentos_titulos_docurec_test
