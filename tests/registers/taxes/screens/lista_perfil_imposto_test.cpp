// The listing of a loaded tax profile and the walk over its linked
// products, as the tax-profile screen runs them on the profile it loaded
// through the controller: the first page against its page file, the
// products question, Esc stopping a walk, the shared list window, and the
// preview's PDF and spreadsheet exports.
#include "registers/taxes/screens/lista_perfil_imposto.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/screens/dialogo_arquivo.h"
#include "core/screens/lista_generica.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_controller.h"
#include "model/impostos/perfil/perfilimposto_filial.h"
#include "model/impostos/perfil/perfilimposto_operacao.h"
#include "model/impostos/perfil/perfilimposto_tributacao.h"
#include "printing/impressao_desenhada.h"
#include "registers/screens/janela_registros_teste.h"

#include <QFile>
#include <QKeyEvent>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

namespace teste_registers_taxes_screens_lista_perfil_imposto_test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// The preview: takes each export in turn, as a user would click them.
class PreviewTeste : public IImpressaoDesenhada {
public:
    // Goes through the other method with no exports, so the title is still recorded and the
    // captions come out empty.
    void Visualizar(const QString& Titulo, const Desenho& Paginas) override { VisualizarComExportacoes(Titulo, Paginas, {}); }
    // Each export runs inside this call, so its file is already written when the code that opened
    // the preview gets control back. The pages themselves are not looked at.
    void VisualizarComExportacoes(const QString& Titulo, const Desenho& Paginas,
                                  const QList<TExportacao>& Exportacoes) override
    {
        titulos << Titulo;
        // Captions are kept for the latest preview only, while the titles pile up over the whole
        // test.
        legendas.clear();
        for (const TExportacao& e : Exportacoes) {
            legendas << e.Legenda;
            e.Exportar();
        }
        (void)Paginas;
    }
    // Does nothing, so no test reaches a printer.
    void Imprimir(const QString&, const Desenho&, const QString&, bool) override {}

    QStringList titulos;
    QStringList legendas;
};

// Fixture with one stored tax profile, number 1, valid for two branches. The preview and the save
// dialog are replaced, so a listing runs to its end without a user and its exports land in a
// temporary folder. No product is linked to the profile until a test calls vincula.
class ListaPerfil : public JanelaRegistrosTeste {
protected:
    ListaPerfil() : JanelaRegistrosTeste({}) {}

    void SetUp() override
    {
        JanelaRegistrosTeste::SetUp();
        // Clock, movement date, version and user are all pinned because the first page is compared
        // whole with a stored file. The two dates differ by a day, so one printed in place of the
        // other would show.
        relogio::fixar(QDateTime(QDate(2027, 3, 10), QTime(14, 25)));
        TSessao::getInstancia()->DefineDataMovimento(QDateTime(QDate(2027, 3, 9), QTime()));
        TSessao::getInstancia()->DefineVersao(QStringLiteral("1.0"));
        ValoresLogin().UsuarioLogado = QStringLiteral("ANA");
        // Run one by one in this order. Profile 1 gets two taxations: 10, the default, with rows
        // for SP and RJ, and 11, for classification 0001, with SP alone. Product 000003 has
        // neither group nor type, which gives the listing a row with those fields blank.
        for (const char* sql : {
                 "UPDATE FILIAIS SET REGIMETRIBUTARIO = 'S' WHERE CODEMPRESA = '01'",
                 "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO, REGIMETRIBUTARIO) VALUES ('02', 'FILIAL "
                 "RIO', 'RJ', 'S')",
                 "INSERT INTO CDOPERC (CODOPER, NOP, NOP2, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('001', "
                 "'5102/6102', '5405', 'VENDA DE MERCADORIA', '2', 'S')",
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'BEBIDAS')",
                 "DELETE FROM TIPODEPRODUTO",  // the test's own types only
                 "INSERT INTO TIPODEPRODUTO (CODTIPOPRODUTO, DESCRICAO) VALUES ('00', 'MERCADORIA PARA REVENDA')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, DESCRICAO2, DESCRICAO3, UNIDADESAIDA, CODGRUPO, "
                 "CODTIPOPRODUTO) VALUES ('000001', 'REFRIGERANTE', 'COLA', '2L', 'UN', '001', '00')",
                 // 50 + 1 + 37 characters: cut at 85 before the code is put in front.
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, DESCRICAO2, UNIDADESAIDA, CODGRUPO, CODTIPOPRODUTO) VALUES "
                 "('000002', 'AGUA MINERAL SEM GAS GARRAFA PET RETORNAVEL ECONOM', 'ICA FARDO COM DOZE UNIDADES DE "
                 "500 ML', 'FD', '001', '00')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000003', 'GELO', 'KG')",
                 "INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (1, 1, 'PERFIL VAREJO')",
                 "INSERT INTO PERFILIMPOSTO_FILIAL (ID_PERFILIMPOSTO, CODEMPRESA) VALUES (1, '01')",
                 "INSERT INTO PERFILIMPOSTO_FILIAL (ID_PERFILIMPOSTO, CODEMPRESA) VALUES (1, '02')",
                 "INSERT INTO PERFILIMPOSTO_OPERACAO (ID_PERFILIMPOSTO, CODOPER, CSOSN, CFOP) VALUES (1, '001', "
                 "'0102', '5102')",
                 "INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO, ALIQIPI, CSTIPI, STPIS, CSTPIS, "
                 "ALIQPIS, STCOFINS, CSTCOFINS, ALIQCOFINS, STPISENTRADA, CSTPISENTRADA, ALIQPISENTRADA, "
                 "STCOFINSENTRADA, CSTCOFINSENTRADA, ALIQCOFINSENTRADA, BLOQUEARALTERACAOEMISSAONF) VALUES (10, 1, 1, "
                 "5, '50', 1, '01', 1.65, 1, '01', 7.6, 2, '50', 1.65, 2, '50', 7.6, 1)",
                 "INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO, CODCLASSIFICACAOFISCAL, "
                 "CSTIPI, CSTPIS, CSTCOFINS) VALUES (11, 1, 0, '0001', '53', '06', '06')",
                 "INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID_PERFILIMPOSTO, ID_PERFILIMPOSTO_TRIBUTACAO, UF, CST, "
                 "CSOSN, CFOP, ALIQICMS, BASEICMS, ALIQICMSST, BASEICMSST, MVAICMSST, ALIQFCP, ALIQFCPST) VALUES "
                 "(1, 10, 'SP', '000', '0102', '5102', 18, 100, 0, 0, 0, 0, 0)",
                 "INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID_PERFILIMPOSTO, ID_PERFILIMPOSTO_TRIBUTACAO, UF, CST, "
                 "CSOSN, CFOP, ALIQICMS, BASEICMS, ALIQICMSST, BASEICMSST, MVAICMSST, ALIQFCP, ALIQFCPST) VALUES "
                 "(1, 10, 'RJ', '010', '0201', '6403', 12, 100, 20, 100, 45.5, 2, 2)",
                 "INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID_PERFILIMPOSTO, ID_PERFILIMPOSTO_TRIBUTACAO, UF, CST, "
                 "CSOSN, CFOP, ALIQICMS, BASEICMS) VALUES (1, 11, 'SP', '020', '0102', '5102', 18, 61.11)",
             })
            banco.executar(QString::fromUtf8(sql));
        // The registry gets a plain pointer to the fixture's own preview, so the substitution must
        // not outlast it.
        preview_ = std::make_unique<Registro<IImpressaoDesenhada>::Substituicao>(&preview);
        // Stands in for the save dialog: notes the file name that was suggested and answers with
        // that name inside the temporary folder.
        salvador_ = std::make_unique<Registro<dialogoArquivo::Salvador>::Substituicao>(
            Registro<dialogoArquivo::Salvador>::Valor([this](const dialogoArquivo::PedidoSalvar& Pedido) {
                salvos << Pedido.NomeArquivo;
                return pasta.filePath(Pedido.NomeArquivo);
            }));
    }
    void TearDown() override
    {
        // Both substitutions lead back to members of this fixture, so they are let go first, in
        // the reverse order of their creation.
        salvador_.reset();
        preview_.reset();
        // The list window is shared between callers. Without this, one left by a test would break
        // another that expects none to exist.
        TfrmListaGenerica::Destruir();
        // A null time replaces the one fixed in SetUp, so later tests do not inherit it.
        relogio::fixar({});
        JanelaRegistrosTeste::TearDown();
    }
    // Links the products to profile 1, the only one the fixture stores. The codes must already be
    // in PRODUTO for the walk to have something to show.
    void vincula(std::initializer_list<const char*> Produtos)
    {
        for (const char* p : Produtos)
            banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_ITENS (ID_PERFILIMPOSTO, CODPROD) VALUES (1, '%1')")
                               .arg(QLatin1String(p)));
    }
    // The profile as the tax-profile screen loads it.
    static std::unique_ptr<TPerfilimposto> carrega(int Id)
    {
        // The controller hands out the profile and its parts by separate calls, so the parts are
        // joined here by hand. A part left out would be missing from the listing with no error at
        // this point.
        TPerfilImpostoController* c = TPerfilImpostoController::getInstancia();
        auto perfil = c->RetornaPerfil(Id);
        perfil->SetFiliais(c->RetornaFiliais(Id));
        perfil->SetOperacoes(c->RetornaOperacoes(Id));
        auto tributacoes = c->RetornaTributacoes(Id);
        // Each taxation gets its own state rows by its id: two for taxation 10 and one for
        // taxation 11. This is done while the list is still held here.
        for (TPerfilimposto_tributacao* t : tributacoes->Itens())
            t->SetTributacoesUF(c->RetornaTributacoesUF(Id, t->GetId()));
        // Ownership of the list passes to the profile, so tributacoes must not be used after this
        // line.
        perfil->SetTributacoes(std::move(tributacoes));
        return perfil;
    }
    // Needs the pdftotext tool on the path. "-layout" keeps the columns side by side and "-" sends
    // the text to standard output. If the tool does not start, the result is empty and a check for
    // expected text fails.
    QString textoPdf(const QString& Nome) const
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), QStringList{QStringLiteral("-layout"), pasta.filePath(Nome), QStringLiteral("-")});
        // Waits up to 30 seconds, as the output is complete only when the process has ended.
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The shared strings of the workbook, where its text cells stand.
    QString textoPlanilha(const QString& Nome) const
    {
        // An xlsx workbook is a zip archive, so its parts are read directly with libzip. A file
        // that cannot be opened gives a marker text, which then appears in the message of the
        // failed check.
        int erro = 0;
        zip_t* z = zip_open(QFile::encodeName(pasta.filePath(Nome)).constData(), ZIP_RDONLY, &erro);
        if (!z)
            return QStringLiteral("(sem planilha)");
        QByteArray texto;
        // The second part holds the sheet names, so a search in the joined text finds a sheet's
        // title as well as a cell's text.
        for (const char* parte : {"xl/sharedStrings.xml", "xl/workbook.xml"}) {
            zip_stat_t st;
            // A part that the archive does not have is passed over, and the other one still
            // counts.
            if (zip_stat(z, parte, 0, &st) != 0)
                continue;
            zip_file_t* f = zip_fopen(z, parte, 0);
            // zip_stat gives the uncompressed size, so the buffer can take the whole part in one
            // read.
            QByteArray dados(static_cast<qsizetype>(st.size), '\0');
            zip_fread(f, dados.data(), st.size);
            zip_fclose(f);
            texto += dados;
        }
        // The text was copied out above, so the archive can be closed before it is converted.
        zip_close(z);
        return QString::fromUtf8(texto);
    }
    static QString pagina(const char* Arquivo)
    {
        // The macro is a string literal that the compiler joins to the path. A page file that
        // cannot be read gives a marker, so the comparison fails with a readable reason instead of
        // matching an empty page.
        QFile f(QStringLiteral(MOVANTA_DADOS_TESTE "/registers/taxes/screens/dados/") + QLatin1String(Arquivo));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(sem arquivo)");
    }

    PreviewTeste preview;
    // Removed with its contents when the fixture is destroyed, so exports do not carry over to
    // another test.
    QTemporaryDir pasta;
    // The names suggested to the save dialog, in the order the exports asked for them.
    QStringList salvos;

private:
    // Held by pointer so that SetUp can create the substitutions after the base class is ready and
    // TearDown can end them before the base class is taken down.
    std::unique_ptr<Registro<IImpressaoDesenhada>::Substituicao> preview_;
    std::unique_ptr<Registro<dialogoArquivo::Salvador>::Substituicao> salvador_;
};

}  // namespace

TEST_F(ListaPerfil, PrimeiraPaginaConfereComOArquivo)
{
    // One product with all fields, one with a description that is too long, and one without a
    // group.
    vincula({"000001", "000002", "000003"});
    const auto perfil = carrega(1);
    TListaPerfilImposto lista(*perfil);
    // With false the walk fills the listing's own product rows; with true, as later tests show, it
    // fills the shared list window.
    ASSERT_TRUE(lista.FCarregaItensVinculados(false));
    const auto paginas = lista.Listagem().Paginas();
    ASSERT_EQ(paginas.size(), 1);
    // The closing line break is added because the page file ends its last line with one.
    const QString texto = paginas.first().join(QLatin1Char('\n')) + QLatin1Char('\n');
    EXPECT_EQ(texto, pagina("lista_perfil_imposto.txt")) << texto.toStdString();
    // The width is checked line by line, as a matching page file would not show that a line runs
    // past the paper.
    for (const QString& l : paginas.first())
        EXPECT_LE(l.size(), TListagemPerfilImposto::kColunas) << l.toStdString();

    // The product rows as the listing keeps them.
    const auto& produtos = lista.Listagem().Produtos();
    ASSERT_EQ(produtos.size(), 3);
    EXPECT_EQ(produtos[0].Produto, QStringLiteral("000001 - REFRIGERANTE COLA 2L"));
    EXPECT_EQ(produtos[0].Grupo, QStringLiteral("001-BEBIDAS"));
    EXPECT_EQ(produtos[0].TipoProd, QStringLiteral("00-MERCADORIA PARA REVENDA"));
    // The joined description has 50 + 1 + 37 = 88 characters. The cut at 85 drops the last three,
    // " ML", so it ends in "DE 500". The code and its " - " come on top of the 85.
    EXPECT_EQ(produtos[1].DescProd.size(), 85);
    EXPECT_EQ(produtos[1].Produto,
              QStringLiteral("000002 - AGUA MINERAL SEM GAS GARRAFA PET RETORNAVEL ECONOM ICA FARDO COM DOZE UNIDADES "
                             "DE 500"));
    // Code and description of the group are both empty, which leaves just the hyphen that joins
    // them.
    EXPECT_EQ(produtos[2].Grupo, QStringLiteral("-"));
    EXPECT_EQ(produtos[2].Unidade, QStringLiteral("KG"));
}

TEST_F(ListaPerfil, PerguntaDosProdutosEExportacoes)
{
    // One run of the listing: whether products are linked, the answer to the question, the text
    // expected and whether the products are printed. Resposta has no effect where Vinculados is
    // false, since nothing is asked then.
    struct Caso {
        bool Vinculados;
        bool Resposta;
        QString Mensagem;
        bool ComProdutos;
    };
    const QString pergunta =
        QStringLiteral("Deseja adicionar na listagem todos os produtos vinculados a este perfil de imposto?");
    // The order matters. The first case needs the link table empty, and a link made for the second
    // stays for the third.
    const Caso casos[] = {
        {false, false,
         QStringLiteral("Não existe(m) produto(s) vinculados a este Perfil de Imposto.\rA listagem apresentará apenas "
                        "os dados tributários cadastrados."),
         false},
        {true, false, pergunta, false},
        {true, true, pergunta, true},
    };
    for (const Caso& c : casos) {
        // The count keeps the third case from linking the same product twice.
        if (c.Vinculados && banco.valor("SELECT COUNT(*) FROM PERFILIMPOSTO_ITENS").toInt() == 0)
            vincula({"000001"});
        dialogos.limpar();
        // The case without products shows a notice and asks nothing, so no answer is queued for
        // it.
        if (c.Vinculados)
            dialogos.responder(c.Resposta);
        // The names are cleared for each case, while the preview's titles are not, which is why
        // the title is read with last().
        salvos.clear();
        const auto perfil = carrega(1);
        TListaPerfilImposto lista(*perfil);
        // Runs the question, the walk, the preview and both exports before it returns, so the
        // files can be read right after it.
        lista.PImprimeLista();
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.Mensagem));
        EXPECT_EQ(preview.titulos.last(), QStringLiteral("Perfil de Imposto"));
        EXPECT_THAT(preview.legendas, ElementsAre(QStringLiteral("Exportar PDF"), QStringLiteral("Exportar Planilha")));
        // The names carry the profile's id and are the same in the three cases, so each case
        // writes over the files of the one before.
        EXPECT_THAT(salvos, ElementsAre(QStringLiteral("PerfilImposto_1.pdf"), QStringLiteral("PerfilImposto_1.xlsx")));
        // Both exports carry the tax data, and the products only when asked for.
        const QString pdf = textoPdf(QStringLiteral("PerfilImposto_1.pdf"));
        EXPECT_THAT(pdf.toStdString(), HasSubstr("PERFIL VAREJO"));
        // NOP "5102/6102" and NOP2 "5405" of the operation, joined by a slash.
        EXPECT_THAT(pdf.toStdString(), HasSubstr("5102/6102/5405"));
        const QString planilha = textoPlanilha(QStringLiteral("PerfilImposto_1.xlsx"));
        EXPECT_THAT(planilha.toStdString(), HasSubstr("Classificação fiscal"));
        EXPECT_THAT(planilha.toStdString(), HasSubstr("FILIAL RIO"));
        // Kept as a matcher so that the same text is required in one branch and ruled out in the
        // other.
        const auto produto = HasSubstr("000001 - REFRIGERANTE COLA 2L");
        if (c.ComProdutos) {
            EXPECT_THAT(pdf.toStdString(), produto);
            EXPECT_THAT(planilha.toStdString(), HasSubstr("REFRIGERANTE COLA 2L"));
        } else {
            EXPECT_THAT(pdf.toStdString(), Not(produto));
            // Looks for the bare word, which is stricter than the full description: no piece of
            // the product may be left in the sheet.
            EXPECT_THAT(planilha.toStdString(), Not(HasSubstr("REFRIGERANTE")));
        }
        // The listing ends with its product rows let go.
        EXPECT_THAT(lista.Listagem().Produtos(), IsEmpty());
    }
}

TEST_F(ListaPerfil, EscInterrompeACaminhadaEGuardaOQueLeu)
{
    vincula({"000001", "000002", "000003"});
    const auto perfil = carrega(1);
    QStringList status;
    // The callback gets each status text while the walk is running, which lets the test press a
    // key at a known point. The event is posted, not sent, so it waits in the queue until the walk
    // processes events.
    TListaPerfilImposto lista(*perfil, [&](const QString& Texto) {
        status << Texto;
        // Esc pressed while the second product was read.
        if (Texto.startsWith(QStringLiteral("Processando registros 2/")))
            QCoreApplication::postEvent(janela.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
    // Yes to the question stops the walk.
    dialogos.responder(true);
    // A stopped walk still answers true, and the two products read up to then stay in the listing.
    EXPECT_TRUE(lista.FCarregaItensVinculados(false));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Deseja abortar a listagem?")));
    ASSERT_EQ(lista.Listagem().Produtos().size(), 2);
    // The text at position 0 is not checked. value() gives an empty string for a missing position,
    // so a short list fails the check instead of crashing.
    EXPECT_EQ(status.value(1), QStringLiteral("Processando registros 0/3"));
    EXPECT_EQ(status.value(2), QStringLiteral("Processando registros 1/3 | Produto: 000001 - REFRIGERANTE COLA 2L"));

    // The same Esc for the shared list window: No goes on to the end.
    TListaPerfilImposto janelaLista(*perfil, [&](const QString& Texto) {
        // This time Esc comes before the first product is read, so all three rows below were read
        // after the No.
        if (Texto.startsWith(QStringLiteral("Processando registros 0/")))
            QCoreApplication::postEvent(janela.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
    dialogos.limpar();
    dialogos.responder(false);
    // The question for the list window speaks of the process, not of the listing.
    EXPECT_TRUE(janelaLista.FCarregaItensVinculados(true));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Deseja abortar o processo?")));
    ASSERT_NE(TfrmListaGenerica::frmListaGenerica(), nullptr);
    // Here code and description stand in separate fields, without the " - " that joins them in the
    // listing.
    const auto& linhas = TfrmListaGenerica::frmListaGenerica()->Linhas();
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0].Codigo, QStringLiteral("000001"));
    EXPECT_EQ(linhas[0].Descricao, QStringLiteral("REFRIGERANTE COLA 2L"));
    EXPECT_EQ(linhas[2].Descricao, QStringLiteral("GELO"));
}

TEST_F(ListaPerfil, SemProdutosVinculadosACaminhadaDevolveFalso)
{
    // vincula is not called, so the profile has no products to walk over.
    const auto perfil = carrega(1);
    TListaPerfilImposto lista(*perfil);
    EXPECT_FALSE(lista.FCarregaItensVinculados(true));
    // The window must not be created just to be shown empty.
    EXPECT_EQ(TfrmListaGenerica::Quantidade(), 0);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

}  // namespace teste_registers_taxes_screens_lista_perfil_imposto_test
