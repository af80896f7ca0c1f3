#include "access/sessao/sessao.h"

#include "core/db/sql_query.h"
#include "nfe/danfe/danfe_bo.h"
#include "nfe/danfe/danfe_envio_nfe.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/danfe/termo_agrotoxico.h"
#include "params/parametros_bo.h"
#include "printing/impressao_desenhada.h"

#include "nfe/danfe/danfe_teste.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace teste_nfe_danfe_danfe_banco_test {

namespace {

// An invoice 1234 of series 1 with three products (references P1 to P3,
// the codes of the sample NF-e), the first two
// agrochemicals in plastic and metal packages, and its complements.
class DanfeBanco : public TesteComConexao {
protected:
    // The base class goes first because the statements below need its database. The rows refer to
    // one another by code: the invoice names client 00000042, payment term 007 and products 000001
    // to 000003, and its address names city 00010.
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Drops parameters an earlier test may have loaded, so that they are read from this test's
        // rows.
        TParametrosBO::destruirInstancia();
        banco.executar("UPDATE FILIAIS SET RAZAOSOCIAL = 'FERRAGENS MOVANTA LTDA' WHERE CODEMPRESA = '01'");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                       "VALUES ('00010', 'BELO HORIZONTE', 'MG', '3106200')");
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('007', '30/60/90 DIAS')");
        // TIPOMATEREMBA picks the column of the term in which a package is counted: 0 here is
        // plastic, 1 for the next product is metal. The third product has no AGROTOXICO value and
        // stays out of the term.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, UNIDADESAIDA, TIPOPROD, EMBALAGEM, "
                       "AGROTOXICO, TIPOMATEREMBA) VALUES ('000001', 'HERBICIDA', 'P1', 'LT', 'P', 'GALAO 5', 'S', 0)");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, UNIDADESAIDA, TIPOPROD, EMBALAGEM, "
                       "AGROTOXICO, TIPOMATEREMBA) VALUES ('000002', 'FUNGICIDA', 'P2', 'KG', 'P', 'LATA 1', 'S', 1)");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, UNIDADESAIDA, TIPOPROD) "
                       "VALUES ('000003', 'PA', 'P3', 'UN', 'P')");
        // The client code has no CLIENTE row at this point; only the e-mail test adds one.
        banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, DT_EMISSAO, CODOPER, NOP, CODPRAZO, "
                       "CANCELADO, HORASAIDA) VALUES ('01', '1234', '1', '00000042', '2024-05-10', '', '6102', '007', "
                       "'N', '11:00')");
        // The first arg fills every %1, the second %2. For i = 2 the row has product 000002, item
        // 2 and quantity 4; the quantities 2, 4 and 6 reappear in the term's columns.
        for (int i = 1; i <= 3; ++i)
            banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                          "QUANTIDADE, PRECOUNIT, UNIDADESAIDA, CFOP) VALUES ('01', '1234', '1', '00000%1', "
                                          "'0000', %1, %2, 10, 'UN', '6102')")
                               .arg(i)
                               .arg(i * 2));
        banco.executar("INSERT INTO COMPLNF (CODEMPRESA, NUMNF, SERIE, NOME, PESSOA_FJ, CGCCPF, CEP, ESTADO, "
                       "CODCIDADE, ENDERECO) VALUES ('01', '1234', '1', 'SITIO BOA VISTA', 'J', '98765432000198', "
                       "'30130000', 'MG', '00010', 'ESTRADA KM 4')");
        banco.executar("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, PROTOCOLO, DATAHORAPROTOCOLO) "
                       "VALUES ('01', '1234', '1', '135240000012345', '2024-05-10')");
        // Flags are stored in two ways, 'S' or 'N' for some columns and 1 for others; the options
        // test expects both to be read as true or false.
        banco.executar("INSERT INTO PARANFE (CODEMPRESA, DANFEPAISAGEM, IMPREFERENCIA, IMPDESCONTOITEM, "
                       "IMPRIMETOTALITEMPAISAGEMDESC, MOSTRARCODCLIENTEDANFE, IMREFFABRICANTE, IMPDECIMAISIPI, "
                       "TERMOAGROTOXICO) VALUES ('01', 'N', 'S', 'S', 1, 1, 'S', 'N', 'Devolveremos as embalagens')");
        banco.executar("UPDATE PARACAD SET SUBSTRIBSAIDA = 'S'");
        banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPODATE) "
                       "VALUES ('01', 'DATA_NT_2024.0107', 'D', '2030-01-01')");
        // The session is started anew once the rows are in place, with 01 as its branch.
        TSessao::destruirInstancia();
        TSessao::get()->DefineFilial(QStringLiteral("01"));
    }
    ConexaoDosParametros parametros;

    // Both instances outlive a test unless dropped, and the next one would start with this test's
    // branch and parameters.
    void TearDown() override
    {
        TParametrosBO::destruirInstancia();
        TSessao::destruirInstancia();
    }

    // The note as authorised (its signed text and procNFe stored), the
    // branch's NF-e folder the test's, its PDF switch as given.
    void notaAutorizada(const QString& EnvioPdf)
    {
        // The texts are bound as parameters because the XML holds quotes and may be long. Neither
        // UPDATE has a WHERE clause: they change every row of their table, which suits a fixture
        // that inserts a single one in each.
        TSQLQuery u(cn.get());
        u.SQL() << QStringLiteral("UPDATE COMPLNFE SET NFEASSINADAXML = :X, PROTNFEASSINADAXML = :P");
        u.ParamByName(QStringLiteral("X")).SetAsMemo(QString::fromUtf8(nfeExemplo::nfe()));
        u.ParamByName(QStringLiteral("P")).SetAsMemo(QStringLiteral("<nfeProc/>"));
        u.ExecSQL();
        TSQLQuery p(cn.get());
        p.SQL() << QStringLiteral("UPDATE PARANFE SET ENVIOPDF = :E, DIRETORIOXML = :D");
        p.ParamByName(QStringLiteral("E")).SetAsString(EnvioPdf);
        p.ParamByName(QStringLiteral("D")).SetAsString(banco.pasta().arquivo(QString()));
        p.ExecSQL();
        // Parameters already read would hide the new switch and folder; dropping the instance
        // makes the next use load them again.
        TParametrosBO::destruirInstancia();
    }

    // Writes the text under a fixed name, replacing what an earlier call left, and returns the
    // path. The file object is destroyed on return, which flushes and closes it before the caller
    // opens the path.
    QString xml(const QByteArray& Texto = nfeExemplo::nfe())
    {
        const QString arquivo = banco.pasta().arquivo(QStringLiteral("DANF1234.xml"));
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write(Texto);
        return arquivo;
    }
};

// Ler gathers the options from three tables in one go, and the single functions must give the same
// answers for the same branch.
TEST_F(DanfeBanco, OpcoesDaFilialENadaParaOutraFilial)
{
    const TOpcoesDanfe o = TOpcoesDanfeBO::Ler(QStringLiteral("01"), cn.get());
    EXPECT_FALSE(o.DanfePaisagem);
    EXPECT_TRUE(o.ImpReferencia);
    EXPECT_TRUE(o.ImpDescontoItem);
    EXPECT_TRUE(o.ImprimeTotalItemPaisagemDesc);
    EXPECT_TRUE(o.MostrarCodClienteDanfe);
    EXPECT_TRUE(o.ImpRefFabricante);
    EXPECT_FALSE(o.ImpDecimaisIPI);
    // This flag comes from PARACAD and the date below from PARADIVEMP, not from the PARANFE row
    // that supplies the others.
    EXPECT_TRUE(o.SubsTribSaida);
    EXPECT_EQ(o.DataNT2024, QDate(2030, 1, 1));
    EXPECT_EQ(o.TermoAgrotoxico, QStringLiteral("Devolveremos as embalagens"));
    EXPECT_TRUE(TOpcoesDanfeBO::FImpDescontoItem(QStringLiteral("01"), cn.get()));
    EXPECT_TRUE(TOpcoesDanfeBO::FMostrarCodClienteDanfe(QStringLiteral("01"), cn.get()));
    EXPECT_TRUE(TOpcoesDanfeBO::FImprimeTotalItemPaisagemDesc(QStringLiteral("01"), cn.get()));
    EXPECT_TRUE(TOpcoesDanfeBO::FImpRefFabricante(QStringLiteral("01"), cn.get()));
    EXPECT_FALSE(TOpcoesDanfeBO::FImpDecimaisIPI(QStringLiteral("01"), cn.get()));
    // The fixture's insert does not name a column for this option; a flag left unset reads as
    // false.
    EXPECT_FALSE(TOpcoesDanfeBO::FImpDescCodANP(QStringLiteral("01"), cn.get()));
    EXPECT_TRUE(TOpcoesDanfeBO::FSubsTribSaida(cn.get()));

    // Branch 02 has no PARANFE row. That is no error: the flags are false and the date is invalid.
    // SubsTribSaida is not checked here, as its reader takes no branch.
    const TOpcoesDanfe nenhuma = TOpcoesDanfeBO::Ler(QStringLiteral("02"), cn.get());
    EXPECT_FALSE(nenhuma.ImpReferencia || nenhuma.ImpDescontoItem || nenhuma.MostrarCodClienteDanfe);
    EXPECT_FALSE(nenhuma.DataNT2024.isValid());
    EXPECT_FALSE(TOpcoesDanfeBO::FImpDescontoItem(QStringLiteral("02"), cn.get()));
}

TEST_F(DanfeBanco, EstadoDaNotaLidoDoBanco)
{
    TNotaDanfe nota;
    TNotaItensDanfe itens;
    // Fills both structures passed in, the header and the items. The payment description is looked
    // up in CONDPAG through the invoice's code 007.
    TDanfeBO::PLeNota(cn.get(), QStringLiteral("01"), QStringLiteral("1234"), QStringLiteral("1"), nota, itens);
    EXPECT_EQ(nota.CodCliente, QStringLiteral("00000042"));
    EXPECT_EQ(nota.HoraSaida, QStringLiteral("11:00"));
    EXPECT_FALSE(nota.Cancelada);
    EXPECT_EQ(nota.CodPrazo, QStringLiteral("007"));
    EXPECT_EQ(nota.DescricaoCondPagamento, QStringLiteral("30/60/90 DIAS"));
    EXPECT_EQ(nota.Protocolo, QStringLiteral("135240000012345"));
    // Stops the test here if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(itens.Itens.size(), 3);
    EXPECT_EQ(itens.Itens[1].CodProd, QStringLiteral("000002"));
    EXPECT_EQ(itens.Itens[1].Referencia, QStringLiteral("P2"));
    // A blank code and an unknown one both give empty text instead of an error.
    EXPECT_EQ(TDanfeBO::FDescricaoCondPagamento(cn.get(), QStringLiteral(" ")), QString());
    EXPECT_EQ(TDanfeBO::FDescricaoCondPagamento(cn.get(), QStringLiteral("999")), QString());
}

TEST_F(DanfeBanco, PdfDoXmlAutorizado)
{
    // The branch prints references: the sample's products P1..P3 are
    // found by REFERENCIA.
    const QString pdf = banco.pasta().arquivo(QStringLiteral("DANF1234.pdf"));
    // The items of the XML are matched with the rows of the invoice, so the sample's products and
    // the fixture's references have to agree.
    TDanfeBO::PGerarPdf(cn.get(), xml(), QStringLiteral("01"), QStringLiteral("1234"), QStringLiteral("1"), false, pdf);
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.readAll().startsWith("%PDF"));

    const QList<TPaginaDanfe> paginas = TDanfeBO::FPaginas(cn.get(), xml(), QStringLiteral("01"), QStringLiteral("1234"),
                                                           QStringLiteral("1"), true, false);
    ASSERT_EQ(paginas.size(), 1);
    // The client's code is put before the name because the branch asks for it. The name is not the
    // SITIO BOA VISTA of COMPLNF, so the search also shows that the printed name does not come
    // from that table.
    bool comCliente = false;
    for (const TElementoDanfe& e : paginas[0].Elementos)
        comCliente = comCliente || e.Conteudo == QLatin1String("00000042-CONSTRUTORA HORIZONTE SA");
    EXPECT_TRUE(comCliente);
}

TEST_F(DanfeBanco, ErrosDoDanfeComOTextoDoPasso)
{
    // The XML still lists P3, but the invoice no longer has a row for it, which is the mismatch
    // the first message reports.
    banco.executar("DELETE FROM NFSAIDI WHERE ID_ITEM = 3");
    const QString pdf = banco.pasta().arquivo(QStringLiteral("DANF1234.pdf"));
    // Returns the message of whatever is thrown, or empty text when the PDF is made, so that a
    // missing error fails the comparison below.
    auto erro = [&](const QString& Xml) {
        try {
            TDanfeBO::PGerarPdf(cn.get(), Xml, QStringLiteral("01"), QStringLiteral("1234"), QStringLiteral("1"), false,
                                pdf);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    // The whole text is compared, with the carriage return after the heading and the missing space
    // before "indentificou-se" just as the step produces them.
    EXPECT_EQ(erro(xml()), QStringLiteral("Ocorreu um erro durante a emissão do DANFE:\rAo tentar imprimir o produto "
                                          "P3-PARAFUSO SEXTAVADO 3 & PORCAindentificou-se que o mesmo não pertence a "
                                          "nota 1234"));
    // For a file that does not exist only the common heading is checked; the rest of the message
    // is left open.
    EXPECT_TRUE(erro(banco.pasta().arquivo(QStringLiteral("nao_existe.xml")))
                    .startsWith(QStringLiteral("Ocorreu um erro durante a emissão do DANFE:\r")));
    // Neither failure may leave a PDF at the target path.
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(DanfeBanco, TermoComAsEmbalagensAgrotoxicas)
{
    const TTermoAgrotoxico t =
        TTermoAgrotoxicoBO::FPreparaTermo(cn.get(), QStringLiteral("01"), QStringLiteral("1234"), QStringLiteral("1"));
    EXPECT_EQ(t.NumNF, QStringLiteral("1234"));
    EXPECT_EQ(t.DtEmissao, QDate(2024, 5, 10));
    // The term draws on several tables: the branch's name from FILIAIS, the city through the code
    // in COMPLNF, and the wording from PARANFE.
    EXPECT_EQ(t.RazaoSocial, QStringLiteral("FERRAGENS MOVANTA LTDA"));
    EXPECT_EQ(t.Cidade, QStringLiteral("BELO HORIZONTE"));
    EXPECT_EQ(t.Termo, QStringLiteral("Devolveremos as embalagens"));
    // The mask depends on the kind of person: 'J' with 14 digits gives the CNPJ layout.
    EXPECT_EQ(TTermoAgrotoxicoBO::FMascaraDocumento(t.CgcCpf, t.PessoaFJ), QStringLiteral("98.765.432/0001-98"));
    ASSERT_EQ(t.Linhas.size(), 2);
    // One row per agrochemical product and five columns by package material. Product 1, quantity
    // 2, material 0 fills the first column; product 2, quantity 4, material 1 fills the second.
    // All other cells must be zero.
    const double plastico[] = {2, 0, 0, 0, 0};
    const double metal[] = {0, 4, 0, 0, 0};
    for (int m = 0; m < 5; ++m) {
        EXPECT_DOUBLE_EQ(t.Linhas[0].Quantidades[m], plastico[m]) << m;
        EXPECT_DOUBLE_EQ(t.Linhas[1].Quantidades[m], metal[m]) << m;
    }

    // With no agrochemical left the term has no rows, and the export answers false instead of
    // making an empty PDF.
    banco.executar("UPDATE PRODUTO SET AGROTOXICO = NULL");
    const TTermoAgrotoxico nenhum =
        TTermoAgrotoxicoBO::FPreparaTermo(cn.get(), QStringLiteral("01"), QStringLiteral("1234"), QStringLiteral("1"));
    EXPECT_TRUE(nenhum.Linhas.isEmpty());
    EXPECT_FALSE(TTermoAgrotoxicoBO::FExportaPdf(nenhum, banco.pasta().arquivo(QStringLiteral("TERMO.pdf"))));
}

// The send form's DANFE step for the authorised note: the PDF rendered for
// the e-mail, which carries the distribution file; nothing is left behind.
TEST_F(DanfeBanco, PassoDoEnvioMandaOPdfEODistribuicaoPorEmail)
{
    // The step needs an address to send to, and the fixture has no client row of its own.
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, EMAIL) VALUES ('00000042', 'SITIO', 'sitio@exemplo.com')");
    notaAutorizada(QStringLiteral("S"));
    QStringList anexos;
    QList<QByteArray> inicios;
    // Replaces the mail service while this object lives. Returning true reports the message as
    // sent, and the step then marks the note.
    const Registro<TEnvioEmailNFe>::Substituicao correio{
        [&](TSQLConnection*, const QString&, const QString&, const QString&, const QStringList& Anexos) {
            anexos = Anexos;
            for (const QString& a : Anexos) {
                QFile f(a);
                // Eight bytes are just enough for "<nfeProc"; the PDF checks need only the first
                // four. A file that cannot be opened adds an empty entry, which keeps the list in
                // step with the attachments.
                inicios << (f.open(QIODevice::ReadOnly) ? f.read(8) : QByteArray());
            }
            return true;
        }};
    TDanfeEnvioNFe passo;
    // Empty text means success; a problem comes back as a message.
    EXPECT_EQ(passo.FGerarDanfe(cn.get(), QStringLiteral("01"), QStringLiteral("1234"), QStringLiteral("1"), false,
                                true, false, 1, nullptr),
              QString());
    ASSERT_EQ(anexos.size(), 3);
    EXPECT_TRUE(anexos[0].endsWith(QStringLiteral("NFE_1234.xml")));
    EXPECT_EQ(inicios[0], QByteArray("<nfeProc"));
    EXPECT_TRUE(anexos[1].endsWith(QStringLiteral("/1234.pdf")));
    EXPECT_TRUE(inicios[1].startsWith("%PDF"));
    // The note sells agrochemicals: their term goes too, and stays.
    EXPECT_TRUE(anexos[2].endsWith(QStringLiteral("/TERMOREMESSANF1234.pdf")));
    EXPECT_TRUE(inicios[2].startsWith("%PDF"));
    // The XML and the DANFE were made for the message alone and are gone; the term is a document
    // to keep and remains in the folder.
    EXPECT_FALSE(QFile::exists(anexos[0]));
    EXPECT_FALSE(QFile::exists(anexos[1]));
    EXPECT_TRUE(QFile::exists(anexos[2]));
    // The working copy of the XML that the DANFE is drawn from must be cleaned up as well.
    EXPECT_FALSE(QFile::exists(banco.pasta().arquivo(QStringLiteral("DANF1234.xml"))));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT ENVIOEMAIL FROM COMPLNFE")).toString(), QStringLiteral("S"));
    // An invoice that is not in the database is reported through the returned text, not by an
    // exception.
    EXPECT_EQ(passo.FGerarDanfe(cn.get(), QStringLiteral("01"), QStringLiteral("9999"), QStringLiteral("1"), true,
                                true, false, 1, nullptr),
              QStringLiteral("Nota Fiscal 9999 não encontrada na base de dados para geração do DANFE."));
}

// What the desktop was handed to preview: the title and the pages drawn.
class PreviaDanfe : public IImpressaoDesenhada {
public:
    // Paginas draws on a paint device and returns the number of pages, so it has to run for the
    // count to be known; a throwaway PDF serves as the device. The writer is declared after the
    // folder and so is destroyed first, closing its file before the folder is removed. One page of
    // DANFE is recorded as "DANFE|1".
    void Visualizar(const QString& Titulo, const Desenho& Paginas) override
    {
        QTemporaryDir pasta;
        QPdfWriter pdf(pasta.filePath(QStringLiteral("p.pdf")));
        chamadas << Titulo + u'|' + QString::number(Paginas(pdf));
    }
    // Only records that a printer was asked for. The prefix would make such a call stand out in
    // the list the test compares.
    void Imprimir(const QString& Titulo, const Desenho&, const QString&, bool) override
    {
        chamadas << QStringLiteral("impressora ") + Titulo;
    }
    // Calls in the order they came, which lets the test check that the DANFE precedes the term.
    QStringList chamadas;
};

TEST_F(DanfeBanco, PassoDoEnvioVisualizaOuImprimeODanfeComOTermo)
{
    notaAutorizada(QStringLiteral("N"));
    PreviaDanfe previa;
    // Holds a pointer to previa, which is declared first and therefore outlives the registration.
    const Registro<IImpressaoDesenhada>::Substituicao registro(&previa);
    danfeTeste::LpDanfe lp(0);
    TDanfeEnvioNFe passo;
    // Only the direct printing flag and the copies vary between the calls; note, branch and the
    // other flags stay the same.
    const auto gerar = [&](bool Direta, int Copias) {
        return passo.FGerarDanfe(cn.get(), QStringLiteral("01"), QStringLiteral("1234"), QStringLiteral("1"), true,
                                 false, Direta, Copias, nullptr);
    };
    // The branch previews: the DANFE, then the term of its agrochemicals.
    EXPECT_EQ(gerar(false, 2), QString());
    EXPECT_EQ(previa.chamadas,
              (QStringList{QStringLiteral("DANFE|1"), QStringLiteral("TERMO DE REMESSA E RESPONSABILIDADE|1")}));
    // A preview sends nothing to the printer, yet the note is marked as printed, as the next line
    // checks.
    EXPECT_EQ(lp.pdfs(), 0);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT IMPDANFE FROM COMPLNFE")).toString(), QStringLiteral("S"));
    // Printed at once (by the caller, then by the branch's switch): the
    // copies asked for, and one term.
    previa.chamadas.clear();
    EXPECT_EQ(gerar(true, 2), QString());
    // Two copies of the DANFE and a single term: the number of copies does not apply to the term.
    EXPECT_EQ(lp.pdfs(), 3);
    banco.executar("UPDATE PARANFE SET IMPDANFEDIRETO = 'S'");
    // Without this the switch just set could be missed, as the parameters were already read by the
    // calls above.
    TParametrosBO::destruirInstancia();
    EXPECT_EQ(gerar(false, 1), QString());
    // The count runs on from the 3 before: one copy and one term make 5. The caller passed false,
    // so the branch's switch alone led to printing.
    EXPECT_EQ(lp.pdfs(), 5);
    EXPECT_TRUE(previa.chamadas.isEmpty());
    // No PDF was asked for: no term is left in the folder.
    EXPECT_FALSE(QFile::exists(banco.pasta().arquivo(QStringLiteral("TERMOREMESSANF1234.pdf"))));
}

}  // namespace

}  // namespace teste_nfe_danfe_danfe_banco_test
