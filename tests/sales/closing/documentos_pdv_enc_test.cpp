/*
 * Checks which receivables and cash entries a closing produces from a counter order, for
 * hand-typed installments, terms, convênio entries and financing. The fixture puts the order's
 * data in the two views and builds the closing's engine without handing a sale over, so each test
 * sets the state fields that the closing would have filled. gera() then runs PGeraDocumentos for
 * one kind of payment and documentos() reads DOCUREC back. The cash test calls FMontaValoresCaixa
 * instead, which reads the views, the parameters and, for some terms, the receivables already
 * stored.
 */
#include "fechamento_teste.h"

#include "sales/closing/documentos_pdv_enc.h"
#include "sales/closing/financiamento_pdv_enc.h"

#include <gmock/gmock.h>

using namespace Qt::Literals::StringLiterals;

namespace documentosPdvEncTeste {

// The closing made over a counter order numbered 00000123 for MARIA, the
// receivables page on her; no sale handed over.
class DocumentosFechamento : public FechamentoTeste {
protected:
    // The accounts 1010 for goods and 2020 for freight differ so that the cash entries show which
    // part went where. The order code 00000123 appears in the expected references behind the order
    // type, as 5500000123.
    void SetUp() override
    {
        FechamentoTeste::SetUp();
        banco.executar(u"UPDATE CDOPERC SET GERAREC = 'S'"_s);
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().UsuarioLogado = u"JOAO"_s;
        ValoresLogin().DataMovimento = u"10/12/2026"_s;
        banco.executar(u"INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('DP', 'DUPLICATA')"_s);
        parametro(u"PARAPED"_s, u"MERCCONTCX"_s, u"'1010'"_s);
        parametro(u"PARAPED"_s, u"FRETECONTCX"_s, u"'2020'"_s);
        cria();
        visao.textos[u"CodCliente"_s] = u"00000001"_s;
        visao.textos[u"MostraCliente"_s] = u"MARIA"_s;
        visao.textos[u"CodPedido"_s] = u"00000123"_s;
        visao.textos[u"DataPedido"_s] = u"10/12/2026"_s;
        enc = std::make_unique<TMotorPDVEnc>(visaoEnc, *motor);
        visaoEnc.textos[u"CodCliente"_s] = u"00000001"_s;
        visaoEnc.textos[u"TipoDocto"_s] = u"DP"_s;
    }
    // Borrowed from enc, which the fixture builds in SetUp and keeps.
    TDocumentosPDVEnc& docs() { return enc->Documentos(); }
    // The receivables written: document, type, value, reference, link.
    QList<QStringList> documentos()
    {
        // Sorted by document code so that the result has a fixed order. The tests pick columns by
        // position: 1 is the type, 2 the value and 4 the link.
        QList<QStringList> l;
        const auto linhas = db::TodasLinhas(cn.get(),
                                            u"SELECT CODDOCTO, TIPODOCTO, VALORDOCTO, NUMDOCORIG, CODVINCULO, "
                                            "CODPLANOVINCULO, CODFORMAVINCULO, CODCLIENTE FROM DOCUREC ORDER BY CODDOCTO"_s);
        for (const QVariantHash& r : linhas)
            l << QStringList{db::TextoDaLinha(r, u"CODDOCTO"_s).trimmed(), db::TextoDaLinha(r, u"TIPODOCTO"_s).trimmed(),
                             QString::number(db::RealDaLinha(r, u"VALORDOCTO"_s)),
                             db::TextoDaLinha(r, u"NUMDOCORIG"_s).trimmed(), db::TextoDaLinha(r, u"CODVINCULO"_s).trimmed(),
                             db::TextoDaLinha(r, u"CODPLANOVINCULO"_s).trimmed(),
                             db::TextoDaLinha(r, u"CODFORMAVINCULO"_s).trimmed(),
                             db::TextoDaLinha(r, u"CODCLIENTE"_s).trimmed()};
        return l;
    }
    // Returns the branch and reference that PGeraDocumentos writes into its two output arguments.
    // The tests pass Tipo 0 for installments and terms, 1 for convênio and 2 for financing. Indice
    // picks the convênio entry, counted from 1.
    QStringList gera(int Tipo, int Indice = 0)
    {
        QString empresa, referencia;
        docs().PGeraDocumentos(Tipo, empresa, referencia, Indice);
        return {empresa, referencia};
    }
};

// Installments typed by hand: the goods take those with a date and a
// value; the freight financed apart gets documents of its own, of type AV.
TEST_F(DocumentosFechamento, ReceberComParcelasDigitadasEFreteApartado)
{
    struct Caso {
        const char* DifFrete;
        const char* Frete;
        bool DocumentosDeFrete;
    };
    // Freight documents need both the option set to S and a freight above zero; the two last cases
    // each lack one of them.
    for (const Caso& c : {Caso{"S", "15,00", true}, Caso{"N", "15,00", false}, Caso{"S", "0,00", false}}) {
        SCOPED_TRACE(std::string(c.DifFrete) + " " + c.Frete);
        // The three cases share one database, so the documents of the case before have to go or
        // they would be counted again.
        banco.executar(u"DELETE FROM DOCUREC"_s);
        banco.executar(u"DELETE FROM MOVIREC"_s);
        parametro(u"PARAPED"_s, u"FINANCEIRODIFFRETE"_s, u"'%1'"_s.arg(QString::fromLatin1(c.DifFrete)));
        visao.textos[u"Frete"_s] = QString::fromLatin1(c.Frete);
        // Only the first and last entries have both a date and a value, giving 60 + 40 = 100; the
        // two between them must not become documents.
        enc->Estado().ArrayParcelas = {{u"10/01/2027"_s, 60}, {QString(), 0}, {u"10/02/2027"_s, 0},
                                       {u"10/02/2027"_s, 40}};
        // Filled in all three cases, so it is the option and the order's freight, not this list,
        // that decide whether freight documents are written.
        enc->Estado().ArrayParcelasFrete = {{u"10/01/2027"_s, 15}};
        EXPECT_EQ(gera(0), (QStringList{u"01"_s, u"5500000123"_s}));
        EXPECT_DOUBLE_EQ(docs().FValorReceberMercadoria(docs().FValorReceberFrete()), 100);
        const auto l = documentos();
        double mercadoria = 0, frete = 0;
        for (const QStringList& d : l)
            (d[1] == u"AV"_s ? frete : mercadoria) += d[2].toDouble();
        EXPECT_DOUBLE_EQ(mercadoria, 100);
        EXPECT_DOUBLE_EQ(frete, c.DocumentosDeFrete ? 15 : 0);
        // Two installments of goods, plus one of freight when it is financed apart.
        EXPECT_EQ(l.size(), c.DocumentosDeFrete ? 3 : 2) << l.size();
    }
}

// With a term, the goods are what goes to receivables less the freight,
// which is the counter order's freight.
TEST_F(DocumentosFechamento, ReceberComPrazo)
{
    parametro(u"PARAPED"_s, u"FINANCEIRODIFFRETE"_s, u"'S'"_s);
    visao.textos[u"Frete"_s] = u"15,00"_s;
    visaoEnc.textos[u"CodPrazo"_s] = u"000"_s;
    enc->Estado().ValorReceber = 115;
    EXPECT_DOUBLE_EQ(docs().FValorReceberFrete(), 15);
    EXPECT_DOUBLE_EQ(docs().FValorReceberMercadoria(15), 100);
    gera(0);
    double mercadoria = 0, frete = 0;
    for (const QStringList& d : documentos())
        (d[1] == u"AV"_s ? frete : mercadoria) += d[2].toDouble();
    EXPECT_DOUBLE_EQ(mercadoria, 100);
    EXPECT_DOUBLE_EQ(frete, 15);
}

// Each convênio entry has its documents linked to its card, numbered with
// the entry's position.
TEST_F(DocumentosFechamento, ConvenioPorEntrada)
{
    banco.executar(u"INSERT INTO CARTCON (CODIGO, NOME, CODCLIENTE, CODPRAZO) VALUES ('0002', 'CONVENIO', "
                   "'00000123', '000')"_s);
    enc->Estado().ListaConvenios = {{u"0001"_s, u"M1"_s, u"JOSE"_s, 30}, {u"0002"_s, u"M2"_s, u"ANA"_s, 20}};
    EXPECT_EQ(gera(1, 2), (QStringList{u"01"_s, u"5500000123"_s}));
    const auto l = documentos();
    ASSERT_FALSE(l.isEmpty());
    double soma = 0;
    for (const QStringList& d : l) {
        EXPECT_EQ(d[4], u"0002"_s);
        EXPECT_TRUE(d[0].startsWith(u"0000012302"_s)) << d[0].toStdString();
        soma += d[2].toDouble();
    }
    EXPECT_DOUBLE_EQ(soma, 20);
}

// The financing condition goes to the generator, which writes the
// documents against the finance company and its plan.
TEST_F(DocumentosFechamento, FinanciamentoVaiAoGerador)
{
    banco.executar(u"INSERT INTO FINANCEIRA (CODFINANCEIRA, DESCRICAO, GERACXA, GERAREC, CODEMPRESACXA, CODCLIENTE) "
                   "VALUES ('01', 'FINANCEIRA UM', 'N', 'S', '01', '00000001')"_s);
    banco.executar(u"INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, COEFICIENTE00, TAC, ENTRADA, "
                   "NUMPARC) VALUES ('01', '02', 2, 0.25, 0, 'N', 5)"_s);
    visaoEnc.textos[u"TotalVenda"_s] = u"300,00"_s;
    TFinanciamentoPDVEnc& fin = enc->Financiamento();
    fin.btFinanciamentoClick();
    // The exits are called as if Enter had been pressed; 13 is its key code.
    enc->Estado().UltimaTecla = 13;
    visaoEnc.textos[u"CodFinanc"_s] = u"1"_s;
    fin.CodFinancExit();
    visaoEnc.textos[u"rgFormaPgto"_s] = u"1"_s;
    visaoEnc.textos[u"CodPlano"_s] = u"2"_s;
    fin.CodPlanoExit();
    fin.btOkFinancClick();
    // Stops here with the dialog texts if the page refused the data, because the generator needs a
    // confirmed financing to work from.
    ASSERT_TRUE(enc->Estado().FinanciamentoInformado) << dialogos.textos().join(u'|').toStdString();
    ASSERT_DOUBLE_EQ(fin.Financ().VlrFinanciar, 300);
    EXPECT_EQ(gera(2), (QStringList{u"01"_s, u"5500000123"_s}));
    // One document carries the whole 300, although the plan has 5 installments. It is linked to
    // company 01, plan 0002 and form 02.
    EXPECT_EQ(documentos(), (QList<QStringList>{{u"5500000123-A"_s, u"FI"_s, u"300"_s, u"5500000123"_s, u"01"_s,
                                                 u"0002"_s, u"02"_s, u"00000001"_s}}));
}

// Term "000": the whole value is cash, split into freight and goods when the
// freight is financed apart; another term: the receivables already settled.
TEST_F(DocumentosFechamento, ValoresDeCaixa)
{
    // Runs FMontaValoresCaixa again at each call, so every check sees the texts, parameters and
    // rows as they stand at that moment.
    const auto itens = [&] {
        QList<QStringList> l;
        for (const TValoresCaixa& v : docs().FMontaValoresCaixa())
            l << QStringList{v.ContaCx, QString::number(v.Valor), v.Historico};
        return l;
    };
    visao.textos[u"Frete"_s] = u"15,00"_s;
    visaoEnc.textos[u"CodPrazo"_s] = u"000"_s;
    enc->Estado().ValorReceber = 115;
    EXPECT_EQ(itens(), (QList<QStringList>{{u"1010"_s, u"115"_s, u"REF.TOTAL PEDIDO: 00000123 - MARIA"_s}}));
    parametro(u"PARAPED"_s, u"FINANCEIRODIFFRETE"_s, u"'S'"_s);
    // With the option on, the same 115 becomes 15 of freight on account 2020 and 115 - 15 = 100 of
    // goods on 1010, the freight first.
    EXPECT_EQ(itens(), (QList<QStringList>{{u"2020"_s, u"15"_s, u"REF.FRETE PEDIDO: 00000123 - MARIA"_s},
                                           {u"1010"_s, u"100"_s, u"REF.TOTAL PEDIDO: 00000123 - MARIA"_s}}));
    visao.textos[u"MostraCliente"_s] = u"MARIA DA CONCEICAO DOS SANTOS FERREIRA"_s;
    // The long name is cut after 21 characters, which makes this history exactly 50 characters
    // long.
    EXPECT_EQ(itens().value(1).value(2), u"REF.TOTAL PEDIDO: 00000123 - MARIA DA CONCEICAO DO"_s);
    visao.textos[u"MostraCliente"_s] = u"MARIA"_s;

    // GERARCXATOTAL is N for this term, so the total is not taken as cash. With no receivable
    // stored yet, the list is empty.
    banco.executar(u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, GERARCXATOTAL) VALUES ('030', '30 DIAS', 'N')"_s);
    visaoEnc.textos[u"CodPrazo"_s] = u"030"_s;
    EXPECT_TRUE(itens().isEmpty());
    // chopped(1) drops the closing parenthesis of each row so that the columns common to all three
    // can be added before it is closed again.
    for (const char* d : {"('55000001231', '2', 40, 5)", "('FT00000123', '2', 15, 0)", "('55000001232', '1', 60, 0)"})
        banco.executar(u"INSERT INTO DOCUREC (CODDOCTO, SITUACAO, VALORDOCTO, VALORDESC, CODEMPRESA, CODCLIENTE, "
                       "TIPODOCTO, NUMDOCORIG) VALUES "_s +
                       QString::fromLatin1(d).chopped(1) + u", '01', '00000001', 'DP', '5500000123')"_s);
    // Only the rows with SITUACAO 2 count, so the 60 of the third is left out. The discount comes
    // off the value, 40 - 5 = 35, and the document starting with FT goes to the freight account.
    EXPECT_EQ(itens(), (QList<QStringList>{{u"1010"_s, u"35"_s, u"REF.PARTE PEDIDO: 00000123 - MARIA"_s},
                                           {u"2020"_s, u"15"_s, u"REF. FRETE PEDIDO: 00000123 - MARIA"_s}}));
}

}  // namespace documentosPdvEncTeste
