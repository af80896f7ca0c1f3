// The additional store data window without its widgets, on a real
// database: the category tree walked once per category and its ticks, the
// pictures by file and by address (the size limit, the copy into the images
// folder under a free name, the formats), the fields left with Enter, the
// checks of OK for both integration kinds and the record filled in place.
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "registers/ecommerce/controles_dados_adicionais_ecom.h"
#include "registers/ecommerce/dados_adicionais_ecom_tela.h"
#include "registers/ecommerce/dadosadicecom.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/imagens_teste.h"
#include "support/servidor_http_falso.h"
#include "support/visao_controles_falsa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_ecommerce_dados_adicionais_ecom_tela_test {

using ::testing::ElementsAre;
using namespace Qt::Literals::StringLiterals;

namespace {

class VisaoDadosAdicFalsa : public VisaoControlesFalsa<IVisaoDadosAdicionaisEcom> {
public:
    VisaoDadosAdicFalsa() : VisaoControlesFalsa(controlesDadosAdicionaisEcom::Nomes)
    {
        // The order counts: the record test stores condition 1 and expects "Usado" on screen, then
        // picks "Novo" and expects 0 back.
        itens[u"cbCondicao"_s] = QStringList{u"Novo"_s, u"Usado"_s};
    }
    void MostrarPagina(const QString& Paginas, const QString& Pagina) override
    {
        Confere(Paginas);
        Confere(Pagina);
        paginas[Paginas] = Pagina;
    }
    // Only the number of nodes is kept; tests that need the tree itself read it from
    // motor->Categorias().
    void MostrarCategorias(const QList<TNoCategoriaEcom>& Nos) override { categorias = Nos.size(); }
    // Keyed by the node's position in the category list; a later call for the same node replaces
    // the earlier mark.
    void MarcarCategoria(int No, bool Marcado) override { marcas[No] = Marcado; }
    void ExpandirPai(int) override {}
    void MostrarPrimeiraCategoria() override {}
    void MostrarGaleria(const QList<TImagemEcom>& Imagens) override { galeria = Imagens.size(); }
    // Plays the user's selection in the gallery: -1 is no picture chosen, and tests set 0 to
    // choose the first one before PRemoveImagem.
    int ColunaGaleria() const override { return coluna; }
    void MostrarAtributos(const QList<QPair<QString, QString>>& Atributos) override { atributos = Atributos; }
    // The comma runs Confere first and drops its result; value() then gives an empty string for an
    // editor nobody wrote to, without adding an entry.
    QString ConteudoHTML(const QString& Editor) const override { return Confere(Editor), html.value(Editor); }
    void SetConteudoHTML(const QString& Editor, const QString& Texto) override
    {
        Confere(Editor);
        html[Editor] = Texto;
    }
    QString EscolherArquivo(const QString&) override { return arquivo; }
    void Fechar(bool Confirmado) override { fechada = Confirmado ? 1 : 0; }

    QHash<QString, QString> paginas;
    QHash<QString, QString> html;
    QHash<int, bool> marcas;
    QList<QPair<QString, QString>> atributos;
    int categorias = 0;
    int galeria = 0;
    int coluna = -1;
    QString arquivo;
    // Three states: -1 while Fechar has not been called, 0 after a cancelled close, 1 after a
    // confirmed one.
    int fechada = -1;
};

// A valid picture of the format padded with zeros to Tamanho bytes: the
// readers stop at the picture's end.
QByteArray dadosAdicImagem(const char* Formato, qsizetype Tamanho = 0)
{
    QByteArray bytes = imagemDeTeste(Qt::red, Formato);
    // A Tamanho of zero, or one below the encoded picture's own size, leaves the picture as it is;
    // the result has exactly Tamanho bytes only when the picture is smaller than that.
    if (Tamanho > bytes.size())
        bytes.append(QByteArray(Tamanho - bytes.size(), '\0'));
    return bytes;
}

// Opens the window engine over the fake view and a test database. A test inserts its rows first
// and then calls abrir once. Messages shown to the user are read from dialogos, exceptions from
// erros, so a test can tell the two kinds of refusal apart.
class DadosAdicionaisEcomTela : public TesteComConexao {
public:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Session values are set before any window is created; the default promotion dates depend
        // on this movement date.
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().DataMovimento = u"15/03/2024"_s;
        // The folder named in the integration parameters has to exist for a picture to be
        // accepted; PastaDeImagensInvalida deletes it to get the refusal.
        QDir().mkpath(pastaImagens());
        QDir().mkpath(pastaOrigem());
    }

    QString pastaImagens() { return banco.pasta().arquivo(u"imagens"_s); }
    QString pastaOrigem() { return banco.pasta().arquivo(u"origem"_s); }
    // Returns the full path of the new file. The local QFile closes on return, so the bytes are on
    // disk before the caller uses the path. The open is checked with EXPECT because ASSERT cannot
    // be used in a function that returns a value.
    QString arquivo(const QString& Pasta, const QString& Nome, const QByteArray& Bytes)
    {
        QFile f(Pasta + u'/' + Nome);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
        return f.fileName();
    }
    // Writes the parameter row that gives the window its images folder and its integration kind;
    // abrir calls it before the engine is created.
    void paraecom(int Tipo)
    {
        banco.executar(u"INSERT INTO PARAECOM (CODEMPRESAECOM, CODPARAECOM, DIRETORIOIMAGENS, TIPOINTEGRACAO) "
                       "VALUES ('01', '1', '%1', %2)"_s.arg(pastaImagens())
                           .arg(Tipo));
    }
    // A Superior of "0" puts the category at the root of the tree. The code also goes into the
    // description, as in "CATEGORIA A".
    void categoria(const char* Codigo, const char* Superior)
    {
        banco.executar(u"INSERT INTO CATEGORIASECOM (CODCATEGORIA, DESCRICAO, CODCATEGORIASUPERIOR) "
                       "VALUES ('%1', 'CATEGORIA %1', '%2')"_s.arg(QLatin1String(Codigo), QLatin1String(Superior)));
    }
    // The window as the register opens it, over Dados.
    void abrir(int Tipo, TDadosadicecom* Dados = nullptr, const TAberturaDadosAdicEcom& Abertura = {})
    {
        paraecom(Tipo);
        motor = std::make_unique<TDadosAdicionaisEcomTela>(visao, cn.get());
        motor->FormCreate();
        motor->Preparar(Abertura, Dados);
        motor->PConfiguraIntegracao();
        motor->FormActivate();
    }
    // "&Adicionar" with that text in the box.
    void adicionar(const QString& Texto)
    {
        visao.DefinirTexto(u"edtUrlFoto"_s, Texto);
        // An exception is turned into its message here, so a test can go on adding pictures after
        // one that fails and check the failures at the end.
        try {
            motor->btnAdicionarClick();
        } catch (const std::exception& e) {
            erros << MensagemDe(e);
        }
    }
    // Everything the other kinds' OK asks for, but the categories.
    void preencherValidos()
    {
        visao.html[u"htmlDescricaoCompleta"_s] = u"<b>Completa</b>"_s;
        visao.DefinirTexto(u"edtNomeProd"_s, u"CAMISETA"_s);
        visao.DefinirTexto(u"edtPreco"_s, u"10,50"_s);
        adicionar(arquivo(pastaOrigem(), u"foto.png"_s, dadosAdicImagem("PNG")));
    }

    DialogosRoteirizados dialogos;
    // Declared before motor and therefore destroyed after it, since the engine is built over this
    // view.
    VisaoDadosAdicFalsa visao;
    std::unique_ptr<TDadosAdicionaisEcomTela> motor;
    QStringList erros;
};

TEST_F(DadosAdicionaisEcomTela, ArvoreVisitaCadaCategoriaUmaVezENetoMarcaAncestrais)
{
    // A -> B -> C, A -> D; E listed under C too (and C under E: a loop).
    categoria("A", "0");
    // The rows form one chain, A, B, C, E, F, with D as a second child of A.
    categoria("B", "A");
    categoria("C", "B");
    categoria("D", "A");
    categoria("E", "C");
    banco.executar(u"INSERT INTO CATEGORIASECOM (CODCATEGORIA, DESCRICAO, CODCATEGORIASUPERIOR) "
                   "VALUES ('F', 'F', 'E')"_s);
    abrir(1);
    QStringList codigos;
    QList<int> pais;
    for (const TNoCategoriaEcom& n : motor->Categorias()) {
        codigos << n.Codigo;
        pais << n.Pai;
    }
    // Depth first: D comes after the whole B branch although it was inserted before E and F.
    EXPECT_THAT(codigos, ElementsAre("A", "B", "C", "E", "F", "D"));
    // Each parent is a position in this same list, -1 for a root. F at position 4 points to 3,
    // which is E, and D at position 5 points back to 0, which is A.
    EXPECT_THAT(pais, ElementsAre(-1, 0, 1, 2, 3, 0));

    // Ticking goes upwards only: B and A are ticked along with C, while its descendants E and F
    // stay unticked.
    motor->PAlternaMarca(2);  // C, the grandchild
    QList<bool> marcados;
    for (const TNoCategoriaEcom& n : motor->Categorias())
        marcados << n.Marcado;
    EXPECT_THAT(marcados, ElementsAre(true, true, true, false, false, false));
    // The view must be told about the ancestor as well, not just the engine's list; value(0) would
    // be false had no call come for node 0.
    EXPECT_TRUE(visao.marcas.value(0));

    motor->PAlternaMarca(5);  // D
    // Unticking goes downwards: with A, B, C and D ticked, this one call has to clear all four.
    motor->PAlternaMarca(0);  // A unticked: its whole branch
    for (const TNoCategoriaEcom& n : motor->Categorias())
        EXPECT_FALSE(n.Marcado) << n.Codigo.toStdString();
}

TEST_F(DadosAdicionaisEcomTela, CicloNasCategoriasTerminaComCadaUmaUmaVez)
{
    categoria("A", "0");
    categoria("B", "A");
    // Done as an update because A starts as a root: now A and B are each other's parent, and no
    // root leads to them.
    banco.executar(u"UPDATE CATEGORIASECOM SET CODCATEGORIASUPERIOR = 'B' WHERE CODCATEGORIA = 'A'"_s);
    categoria("R", "0");
    // A second closed pair, which has no root from the start. The walk begins at the roots, so
    // only R is listed and neither pair can keep it running.
    categoria("X", "Y");
    categoria("Y", "X");
    abrir(1);
    ASSERT_EQ(motor->Categorias().size(), 1);
    EXPECT_EQ(motor->Categorias().at(0).Codigo, u"R");
}

TEST_F(DadosAdicionaisEcomTela, TamanhoDaImagemPorArquivoEPorEndereco)
{
    ServidorHttpFalso servidor;
    abrir(1);
    struct Caso {
        const char* nome;
        qsizetype tamanho;
        bool http;
        bool aceito;
    };
    // The limit is 500000 bytes inclusive, not 512000: one byte more is refused. The address cases
    // show that a download is held to the same limit as a file.
    const Caso casos[] = {
        {"a500000.png", 500000, false, true},
        {"a500001.png", 500001, false, false},
        {"h500000.jpg", 500000, true, true},
        {"h900000.jpg", 900000, true, false},
    };
    int aceitos = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.limpar();
        const QString nome = QString::fromLatin1(c.nome);
        const QByteArray bytes = dadosAdicImagem(c.http ? "JPEG" : "PNG", c.tamanho);
        if (c.http) {
            servidor.responder(200, bytes, "image/jpeg");
            adicionar(servidor.endereco() + u"/fotos/"_s + nome);
        } else {
            adicionar(arquivo(pastaOrigem(), nome, bytes));
        }
        // Adds 1 or 0, so the expected gallery size after the four cases is 1, 1, 2, 2; a refused
        // picture must leave the earlier ones in place.
        aceitos += c.aceito;
        EXPECT_EQ(motor->Imagens().size(), aceitos);
        // An accepted picture is copied under its own name, and a refused one must leave no file
        // behind in the images folder.
        EXPECT_EQ(QFileInfo::exists(pastaImagens() + u'/' + nome), c.aceito);
        if (!c.aceito) {
            EXPECT_THAT(dialogos.textos(), ElementsAre("Tamanho da imagem deve ser menor que 500kb."));
            EXPECT_EQ(visao.foco, u"edtUrlFoto");
        }
        // The box is emptied whether the picture was taken or refused.
        EXPECT_TRUE(visao.Texto(u"edtUrlFoto"_s).isEmpty());
    }
    // A picture that is too large is refused with a message, not with an exception.
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(DadosAdicionaisEcomTela, CopiaParaAPastaDeImagensComNomeLivre)
{
    abrir(1);
    const QByteArray png = dadosAdicImagem("PNG");
    // The copy's name is put in lower case, so this becomes foto.png and the FOTO.png of the other
    // folder collides with it and takes the suffix, foto-1.png.
    adicionar(arquivo(pastaOrigem(), u"Foto.PNG"_s, png));
    QDir().mkpath(pastaOrigem() + u"/outra"_s);
    adicionar(arquivo(pastaOrigem() + u"/outra"_s, u"FOTO.png"_s, png));
    // A file already in the images folder is used where it is.
    adicionar(arquivo(pastaImagens(), u"capa.png"_s, png));
    // Refused by its last extension before anything is read.
    adicionar(pastaOrigem() + u"/foto.png.bak"_s);
    // Four were offered and three kept. The .bak path does not exist on disk, yet the only message
    // is about its format.
    ASSERT_EQ(motor->Imagens().size(), 3);
    EXPECT_EQ(motor->Imagens().at(0).Caminho, pastaImagens() + u"/foto.png"_s);
    EXPECT_EQ(motor->Imagens().at(1).Caminho, pastaImagens() + u"/foto-1.png"_s);
    EXPECT_EQ(motor->Imagens().at(2).Caminho, pastaImagens() + u"/capa.png"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Formato de imagem não suportado."));

    visao.html[u"htmlDescricaoCompleta"_s] = u"x"_s;
    motor->PAtualizaDadosAdic();
    auto novo = motor->ExtrairNovo();
    ASSERT_NE(novo, nullptr);
    // Kind 1 records bare file names, without the folder, in the order they were added.
    EXPECT_THAT(novo->Imagens, ElementsAre("foto.png", "foto-1.png", "capa.png"));
}

TEST_F(DadosAdicionaisEcomTela, FormatosEImagensRecusadas)
{
    abrir(1);
    // Created straight in the images folder, so the path added is also the path kept, and adding
    // it again is recognised as a repeat.
    const QString capa = arquivo(pastaImagens(), u"capa.png"_s, dadosAdicImagem("PNG"));
    adicionar(arquivo(pastaOrigem(), u"retrato.jpeg"_s, dadosAdicImagem("JPEG")));
    adicionar(capa);
    adicionar(capa);  // the same path a second time
    adicionar(arquivo(pastaOrigem(), u"anim.gif"_s, "GIF89a"));
    // The extension passes, but the content does not decode as a picture, which gives a different
    // message from the one for the GIF.
    adicionar(arquivo(pastaOrigem(), u"falsa.png"_s, "nao e uma imagem"));
    adicionar(QString());
    adicionar(pastaOrigem() + u"/nao_existe.png"_s);
    ASSERT_EQ(motor->Imagens().size(), 2);
    EXPECT_EQ(motor->Imagens().at(0).Caminho, pastaImagens() + u"/retrato.jpeg"_s);
    EXPECT_EQ(motor->Imagens().at(1).Caminho, capa);
    // Four messages for five refusals: the missing file raises an exception instead and is the
    // single entry in erros.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Essa imagem já foi adicionada.", "Formato de imagem não suportado.", "Imagem inválida",
                            "Informe a imagem a ser adicionada."));
    EXPECT_EQ(erros.size(), 1);

    // No picture chosen, then the first one removed.
    dialogos.limpar();
    // With the column still at -1 this only shows the message; the call after it, at column 0,
    // removes retrato.jpeg and moves capa.png to the first position.
    motor->PRemoveImagem();
    visao.coluna = 0;
    motor->PRemoveImagem();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Nenhuma imagem selecionada."));
    ASSERT_EQ(motor->Imagens().size(), 1);
    EXPECT_EQ(motor->Imagens().at(0).Caminho, capa);
}

TEST_F(DadosAdicionaisEcomTela, PastaDeImagensInvalida)
{
    abrir(1);
    // Removed after the window is open, so the refusal has to come from a check made when the
    // picture is added.
    QDir(pastaImagens()).removeRecursively();
    adicionar(arquivo(pastaOrigem(), u"foto.png"_s, dadosAdicImagem("PNG")));
    EXPECT_THAT(erros, ElementsAre("Caminho das imagens inválido. Verifique nos parâmetros do módulo integrador."));
    EXPECT_TRUE(motor->Imagens().isEmpty());
}

TEST_F(DadosAdicionaisEcomTela, CamposDeixadosComEnter)
{
    banco.executar(u"INSERT INTO ATRIBUTOGRADEECOM (CODATRIBUTO, DESCRICAO) VALUES ('07', 'TAMANHO')"_s);
    TAberturaDadosAdicEcom a;
    // Grade type 3 brings up the second attribute field, which the checks below need.
    a.TipoGrade = 3;
    abrir(2, nullptr, a);
    EXPECT_EQ(visao.Texto(u"lblAtributo1"_s), u"Atributo 1º nível de grade");
    EXPECT_TRUE(visao.Visivel(u"edtCodAtributo2"_s));

    // The typed 7 is completed to the two-digit code 07, the only attribute stored, and the lookup
    // follows it. The 8 typed in the second field matches nothing, so that field is cleared and
    // gets the focus back.
    visao.DefinirTexto(u"edtCodAtributo1"_s, u"7"_s);
    EXPECT_TRUE(motor->edtCodAtributoExit(1));
    EXPECT_EQ(visao.Texto(u"lkpAtributo1"_s), u"07");
    visao.DefinirTexto(u"edtCodAtributo2"_s, u"8"_s);
    EXPECT_FALSE(motor->edtCodAtributoExit(2));
    EXPECT_EQ(visao.Texto(u"edtCodAtributo2"_s), QString());
    EXPECT_EQ(visao.foco, u"edtCodAtributo2");

    // Six digits are refused and the field is cleared; the thirteen-digit code below is accepted.
    visao.DefinirTexto(u"edtCodBarras"_s, u"789123"_s);
    EXPECT_FALSE(motor->edtCodBarrasExit());
    EXPECT_TRUE(visao.Texto(u"edtCodBarras"_s).isEmpty());
    visao.DefinirTexto(u"edtCodBarras"_s, u"7891234567895"_s);
    EXPECT_TRUE(motor->edtCodBarrasExit());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Nenhum atributo de grade encontrado", "Código de EAN precisa ter 13 digitos."));

    // The promotion's period from the movement date 15/03/2024.
    EXPECT_TRUE(motor->FValidaDataInicio());
    EXPECT_EQ(visao.Texto(u"edtDataInicio"_s), u"15/03/2024");
    // An empty end date is filled with a day 30 days later: 15 March plus 30 is 14 April, as March
    // has 31 days.
    EXPECT_TRUE(motor->FValidaDataFim());
    EXPECT_EQ(visao.Texto(u"edtDataFim"_s), u"14/04/2024");
    // An end before the start is refused, cleared and given the focus again.
    visao.DefinirTexto(u"edtDataFim"_s, u"01/03/2024"_s);
    EXPECT_FALSE(motor->FValidaDataFim());
    EXPECT_TRUE(visao.Texto(u"edtDataFim"_s).isEmpty());
    EXPECT_EQ(visao.foco, u"edtDataFim");
    visao.DefinirTexto(u"edtDataInicio"_s, u"99/99/2024"_s);
    EXPECT_FALSE(motor->FValidaDataInicio());
    EXPECT_EQ(visao.foco, u"edtDataInicio");
}

TEST_F(DadosAdicionaisEcomTela, ChecagensDoOkDosOutrosTipos)
{
    categoria("A", "0");
    abrir(1);
    struct Caso {
        const char* mensagem;
        // Spoils one thing in an otherwise valid window. It receives the fixture, so it can change
        // the view as well as call the engine.
        std::function<void(DadosAdicionaisEcomTela&)> estraga;
        const char* foco;
    };
    // One character over the limit of 800. A lambda below holds it by reference, so it has to
    // outlive the table.
    const QString longa(801, u'x');
    const Caso casos[] = {
        {"O produto deve ser associado a uma categoria.", [](auto& t) { t.motor->PAlternaMarca(0); }, "tvCategorias"},
        {"O produto deve ter uma descrição completa.",
         [](auto& t) { t.visao.html[u"htmlDescricaoCompleta"_s] = u"  "_s; }, "htmlDescricaoCompleta"},
        {"A breve descrição deve ter no máximo 800 caractéres,\rcontando com o HTML (tags usadas para formatar o "
         "texto).",
         [&](auto& t) { t.visao.html[u"htmlBreveDescricao"_s] = longa; }, "htmlBreveDescricao"},
        {"O produto deve ter uma imagem.",
         [](auto& t) {
             t.visao.coluna = 0;
             t.motor->PRemoveImagem();
         },
         "edtUrlFoto"},
        {"O produto deve ter um nome.", [](auto& t) { t.visao.DefinirTexto(u"edtNomeProd"_s, u" "_s); },
         "edtNomeProd"},
        {"O preço deve ser diferente de zero.", [](auto& t) { t.visao.DefinirTexto(u"edtPreco"_s, u"0,00"_s); },
         "edtPreco"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        preencherValidos();
        // This is a toggle: it ticks A only because every round starts with A unticked, which the
        // clean-up at the end of the loop ensures. The first case toggles it back off.
        motor->PAlternaMarca(0);
        // Exactly 800 characters, the longest text accepted, so the other cases also show that the
        // limit itself is not refused.
        visao.html[u"htmlBreveDescricao"_s] = QString(800, u'x');
        c.estraga(*this);
        dialogos.limpar();
        motor->btnBtOkClick();
        // Exactly one message: OK stops at the first check that fails, puts the focus on its
        // control and leaves the window open.
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        EXPECT_EQ(visao.foco, QString::fromLatin1(c.foco));
        EXPECT_EQ(visao.fechada, -1);
        // Back to a clean window for the next case.
        if (motor->Categorias().at(0).Marcado)
            motor->PAlternaMarca(0);
        while (!motor->Imagens().isEmpty()) {
            visao.coluna = 0;
            motor->PRemoveImagem();
        }
        // Without this the next round's copy would find the name taken and be stored as
        // foto-1.png.
        QFile::remove(pastaImagens() + u"/foto.png"_s);
    }
    // The last case typed 0,00; a refused price is also cleared from its field.
    EXPECT_TRUE(visao.Texto(u"edtPreco"_s).isEmpty());
}

TEST_F(DadosAdicionaisEcomTela, ChecagensDoOkDoTipo2)
{
    // Category is marked as not sent, which is why the tree is disabled below and the finished
    // record has no categories.
    banco.executar(u"INSERT INTO PARAECOM_PRODUTO (CAMPO, ENVIAR) VALUES ('categoria', 0)"_s);
    abrir(2);
    EXPECT_FALSE(visao.Habilitado(u"tvCategorias"_s));
    EXPECT_FALSE(visao.Visivel(u"edtNomeProd"_s));
    EXPECT_EQ(visao.paginas.value(u"pgcInfo"_s), u"tabPrecoPromocao");
    EXPECT_EQ(visao.Texto(u"lblGaleria"_s), u"Galeria de imagens");
    struct Caso {
        QString breve;
        bool imagem;
        QString preco, inicio, fim;
        const char* mensagem;
    };
    // Each case passes the checks of the ones before it: 256 characters is one over the limit, 255
    // fits but has no picture, then a price without an end date, then a start date without a
    // price. The last one is complete, and its null message means it is accepted.
    const Caso casos[] = {
        {QString(256, u'x'), true, {}, {}, {},
         "A descrição resumida deve ter no máximo 255 caractéres,\rcontando com o HTML (tags usadas para formatar "
         "o texto)."},
        {QString(255, u'x'), false, {}, {}, {}, "O produto deve ter no mínimo uma imagem."},
        {{}, true, u"5,00"_s, u"15/03/2024"_s, {}, "É obrigatório informar o período de vigência da promoção."},
        {{}, true, {}, u"15/03/2024"_s, {}, "É obrigatório informar o preço promocional do produto."},
        {QString(255, u'x'), true, u"5,00"_s, u"15/03/2024"_s, u"14/04/2024"_s, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem ? c.mensagem : "aceito");
        visao.html[u"htmlDescricaoCompleta"_s] = u"<p>Estendida</p>"_s;
        visao.html[u"htmlBreveDescricao"_s] = c.breve;
        // Empties the gallery left by the previous case; otherwise the case without a picture
        // would still have one.
        while (!motor->Imagens().isEmpty()) {
            visao.coluna = 0;
            motor->PRemoveImagem();
        }
        if (c.imagem)
            adicionar(arquivo(pastaOrigem(), u"foto.png"_s, dadosAdicImagem("PNG")));
        visao.DefinirTexto(u"edtPrecoPromocao"_s, c.preco);
        visao.DefinirTexto(u"edtDataInicio"_s, c.inicio);
        visao.DefinirTexto(u"edtDataFim"_s, c.fim);
        dialogos.limpar();
        motor->btnBtOkClick();
        if (c.mensagem)
            EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        else
            EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    }
    // Checked after the loop because only the last case may close the window.
    ASSERT_EQ(visao.fechada, 1);
    auto novo = motor->ExtrairNovo();
    ASSERT_NE(novo, nullptr);
    // Kind 2 keeps the picture where it is, by its whole path.
    EXPECT_THAT(novo->Imagens, ElementsAre(pastaOrigem() + u"/foto.png"_s));
    EXPECT_EQ(novo->GetDataFimPromocao().date(), QDate(2024, 4, 14));
    EXPECT_DOUBLE_EQ(novo->GetPrecoPromocao(), 5);
    EXPECT_EQ(novo->Categorias.Count(), 0);
}

TEST_F(DadosAdicionaisEcomTela, RegistroMostradoEPreenchidoNoLugar)
{
    categoria("A", "0");
    categoria("B", "A");
    banco.executar(u"INSERT INTO ATRIBUTOGRADEECOM (CODATRIBUTO, DESCRICAO) VALUES ('02', 'COR')"_s);
    // The record holds just the file name, so the file must be in the images folder for the
    // gallery to show it.
    arquivo(pastaImagens(), u"guardada.png"_s, dadosAdicImagem("PNG"));
    TDadosadicecom dados;
    dados.SetCodprod(u"000123"_s);
    dados.SetNomeprod(u"CAMISETA"_s);
    dados.SetPreco(19.9);
    dados.SetCondicao(1);
    dados.SetEmoferta(u"S"_s);
    dados.SetCodatributo1(u"02"_s);
    dados.SetDescricaocompleta(u"<p>Completa</p>"_s);
    dados.Imagens = {u"guardada.png"_s};
    // Only B is stored, without its parent A, to tell apart what loading ticks and what the user's
    // own tick adds.
    TProdutoCategoriaEcom b;
    b.SetCodCategoria(u"B"_s);
    dados.Categorias.Adiciona(b);
    TAberturaDadosAdicEcom a;
    a.TipoGrade = 1;
    abrir(1, &dados, a);

    EXPECT_EQ(visao.Texto(u"edtNomeProd"_s), u"CAMISETA");
    // The stored 19.9 is shown with two decimals and a comma.
    EXPECT_EQ(visao.Texto(u"edtPreco"_s), u"19,90");
    EXPECT_EQ(visao.Texto(u"cbCondicao"_s), u"Usado");
    EXPECT_EQ(visao.Texto(u"chkEmOferta"_s), u"S");
    EXPECT_EQ(visao.Texto(u"lkpAtributo1"_s), u"02");
    EXPECT_EQ(visao.galeria, 1);
    EXPECT_TRUE(motor->Categorias().at(1).Marcado);
    // Loading ticks just what the record lists; ancestors are added only by PAlternaMarca.
    EXPECT_FALSE(motor->Categorias().at(0).Marcado);

    visao.DefinirTexto(u"edtNomeProd"_s, u"CAMISETA AZUL"_s);
    visao.DefinirTexto(u"cbCondicao"_s, u"Novo"_s);
    // The first call unticks B and the second ticks it again, this time taking A along, so the
    // saved record gains a category.
    motor->PAlternaMarca(1);
    motor->PAlternaMarca(1);  // B ticked again: A with it
    motor->btnBtOkClick();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(visao.fechada, 1);
    // Null because the record passed to abrir was filled directly; there is no new one to hand
    // over.
    EXPECT_EQ(motor->ExtrairNovo(), nullptr);
    EXPECT_EQ(dados.GetNomeprod(), u"CAMISETA AZUL");
    EXPECT_EQ(dados.GetCondicao(), 0);
    // Fields the user did not touch must come back from the controls as they were loaded.
    EXPECT_EQ(dados.GetEmoferta(), u"S");
    EXPECT_EQ(dados.GetCodatributo1(), u"02");
    EXPECT_THAT(dados.Imagens, ElementsAre("guardada.png"));
    // The categories are saved in tree order, the parent before the child, and B is not
    // duplicated.
    ASSERT_EQ(dados.Categorias.Count(), 2);
    EXPECT_EQ(dados.Categorias.Item(0).GetCodCategoria(), u"A");
    EXPECT_EQ(dados.Categorias.Item(1).GetCodCategoria(), u"B");
}

TEST_F(DadosAdicionaisEcomTela, CancelarPerguntaAntesDeFechar)
{
    abrir(1);
    // Cancelling only asks the view to close and shows no question itself; the question belongs to
    // PodeFechar, so the two texts expected below come from its two calls.
    motor->btnCancelarClick();
    EXPECT_EQ(visao.fechada, 0);
    // The answer has to be set before the call that asks; answering no keeps the window open.
    dialogos.responder(false);
    EXPECT_FALSE(motor->PodeFechar());
    dialogos.responder(true);
    EXPECT_TRUE(motor->PodeFechar());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Deseja realmente abortar esta operação?", "Deseja realmente abortar esta operação?"));
}

}  // namespace

}  // namespace teste_registers_ecommerce_dados_adicionais_ecom_tela_test
