#include "registers/ecommerce/screens/frm_html_editor.h"

#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_arquivo.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/rotinas_tela.h"
#include "registers/ecommerce/editor_html.h"
#include "registers/ecommerce/screens/botao_barra_html.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The sizes offered and the HTML font size each one sends.
struct HtmlEditorTamanho {
    const char* nome;
    int tamanho;
};
const HtmlEditorTamanho htmlEditorTamanhos[] = {
    {"Pequena", 1}, {"Média", 2}, {"Normal", 3}, {"Maior", 5}, {"Grande", 6}, {"Extra Grande", 7},
};

QToolButton* htmlEditorBotao(QWidget* Pai, const char* Nome, const QString& Texto, const QString& Dica,
                             bool Alterna = false)
{
    auto* b = botaoBarraHtml(Pai, Nome, Texto, Dica);
    b->setCheckable(Alterna);
    return b;
}

}  // namespace

TFHtmlEditor::TFHtmlEditor(QWidget* Pai) : QFrame(Pai)
{
    setObjectName(QStringLiteral("FHtmlEditor"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    pnlToolbar = new QFrame(this);
    pnlToolbar->setObjectName(QStringLiteral("pnlToolbar"));
    pnlToolbar->setAutoFillBackground(true);
    QPalette branco = pnlToolbar->palette();
    branco.setColor(QPalette::Window, Qt::white);
    pnlToolbar->setPalette(branco);
    auto* barra = new QHBoxLayout(pnlToolbar);
    barra->setContentsMargins(2, 2, 2, 2);
    barra->setSpacing(1);

    btNovo = htmlEditorBotao(pnlToolbar, "btNovo", QStringLiteral("Novo"), QStringLiteral("Limpar"));
    btnbold = htmlEditorBotao(pnlToolbar, "btnbold", QStringLiteral("N"), QStringLiteral("Negrito"), true);
    btnItalic = htmlEditorBotao(pnlToolbar, "btnItalic", QStringLiteral("I"), QStringLiteral("Itálico"), true);
    btnUnderline = htmlEditorBotao(pnlToolbar, "btnUnderline", QStringLiteral("S"), QStringLiteral("Sublinhado"), true);
    btnColor = htmlEditorBotao(pnlToolbar, "btnColor", QStringLiteral("A"), QStringLiteral("Cor do texto"));
    btnNumList = htmlEditorBotao(pnlToolbar, "btnNumList", QStringLiteral("1."), QStringLiteral("Numeração"), true);
    btnBullet = htmlEditorBotao(pnlToolbar, "btnBullet", QStringLiteral("•"), QStringLiteral("Marcadores"), true);
    btnDecreaseIndent =
        htmlEditorBotao(pnlToolbar, "btnDecreaseIndent", QStringLiteral("<"), QStringLiteral("Diminuir recuo"));
    btnIncreaseIndent =
        htmlEditorBotao(pnlToolbar, "btnIncreaseIndent", QStringLiteral(">"), QStringLiteral("Aumentar recuo"));
    btnAlignLeft =
        htmlEditorBotao(pnlToolbar, "btnAlignLeft", QStringLiteral("E"), QStringLiteral("Alinhar à esquerda"), true);
    btnCenter = htmlEditorBotao(pnlToolbar, "btnCenter", QStringLiteral("C"), QStringLiteral("Centralizar"), true);
    btnAlignRight =
        htmlEditorBotao(pnlToolbar, "btnAlignRight", QStringLiteral("D"), QStringLiteral("Alinhar à direita"), true);
    btnCut = htmlEditorBotao(pnlToolbar, "btnCut", QStringLiteral("Rec"), QStringLiteral("Recortar"));
    btnCopy = htmlEditorBotao(pnlToolbar, "btnCopy", QStringLiteral("Cop"), QStringLiteral("Copiar"));
    btnPaste = htmlEditorBotao(pnlToolbar, "btnPaste", QStringLiteral("Col"), QStringLiteral("Colar"));
    btnUndo = htmlEditorBotao(pnlToolbar, "btnUndo", QStringLiteral("Des"), QStringLiteral("Desfazer"));
    btnImage = htmlEditorBotao(pnlToolbar, "btnImage", QStringLiteral("Img"), QStringLiteral("Inserir imagem"));
    btnHR = htmlEditorBotao(pnlToolbar, "btnHR", QStringLiteral("—"), QStringLiteral("Inserir linha"));
    btnHyperlink = htmlEditorBotao(pnlToolbar, "btnHyperlink", QStringLiteral("@"), QStringLiteral("Hiperlink"));
    btVideo = htmlEditorBotao(pnlToolbar, "btVideo", QStringLiteral("Vid"), QStringLiteral("Inserir vídeo"));
    btVideo->setVisible(false);
    QFont negrito = btnbold->font();
    negrito.setBold(true);
    btnbold->setFont(negrito);

    alinhamento_ = new QButtonGroup(this);
    alinhamento_->setExclusive(true);
    for (QToolButton* b : {btnAlignLeft, btnCenter, btnAlignRight})
        alinhamento_->addButton(b);

    lblFonte = new QLabel(QStringLiteral("Fonte"), pnlToolbar);
    lblFonte->setObjectName(QStringLiteral("lblFonte"));
    combofont = new QComboBox(pnlToolbar);
    combofont->setObjectName(QStringLiteral("combofont"));
    combofont->addItems(QFontDatabase::families());
    combofont->setCurrentIndex(-1);
    combofont->setMaximumWidth(160);
    lblTamanho = new QLabel(QStringLiteral("Tamanho"), pnlToolbar);
    lblTamanho->setObjectName(QStringLiteral("lblTamanho"));
    ComboSize = new QComboBox(pnlToolbar);
    ComboSize->setObjectName(QStringLiteral("ComboSize"));
    for (const HtmlEditorTamanho& t : htmlEditorTamanhos)
        ComboSize->addItem(QString::fromUtf8(t.nome), t.tamanho);
    ComboSize->setCurrentIndex(-1);

    for (QToolButton* b : {btNovo, btnbold, btnItalic, btnUnderline, btnColor, btnNumList, btnBullet,
                           btnDecreaseIndent, btnIncreaseIndent, btnAlignLeft, btnCenter, btnAlignRight, btnCut,
                           btnCopy, btnPaste, btnUndo, btnImage, btnHR, btnHyperlink, btVideo})
        barra->addWidget(b);
    barra->addSpacing(6);
    barra->addWidget(lblFonte);
    barra->addWidget(combofont);
    barra->addWidget(lblTamanho);
    barra->addWidget(ComboSize);
    barra->addStretch(1);
    coluna->addWidget(pnlToolbar);

    WebBrowser1 = new QTextEdit(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setAcceptRichText(true);
    coluna->addWidget(WebBrowser1, 1);
    editor_ = std::make_unique<TEditorHtml>(WebBrowser1->document());
    editor_->SetConteudoHTML(QString());

    connect(btNovo, &QToolButton::clicked, this, [this] { btNovoClick(); });
    connect(btnbold, &QToolButton::clicked, this, [this] { noCursor([this](QTextCursor& c) { editor_->Negrito(c); }); });
    connect(btnItalic, &QToolButton::clicked, this,
            [this] { noCursor([this](QTextCursor& c) { editor_->Italico(c); }); });
    connect(btnUnderline, &QToolButton::clicked, this,
            [this] { noCursor([this](QTextCursor& c) { editor_->Sublinhado(c); }); });
    connect(btnColor, &QToolButton::clicked, this, [this] { btnColorClick(); });
    connect(btnNumList, &QToolButton::clicked, this,
            [this] { noCursor([this](QTextCursor& c) { editor_->Numeracao(c); }); });
    connect(btnBullet, &QToolButton::clicked, this,
            [this] { noCursor([this](QTextCursor& c) { editor_->Marcadores(c); }); });
    connect(btnDecreaseIndent, &QToolButton::clicked, this,
            [this] { noCursor([this](QTextCursor& c) { editor_->DiminuiRecuo(c); }); });
    connect(btnIncreaseIndent, &QToolButton::clicked, this,
            [this] { noCursor([this](QTextCursor& c) { editor_->AumentaRecuo(c); }); });
    connect(btnAlignLeft, &QToolButton::clicked, this,
            [this] { noCursor([this](QTextCursor& c) { editor_->Alinha(c, Qt::AlignLeft); }); });
    connect(btnCenter, &QToolButton::clicked, this,
            [this] { noCursor([this](QTextCursor& c) { editor_->Alinha(c, Qt::AlignHCenter); }); });
    connect(btnAlignRight, &QToolButton::clicked, this,
            [this] { noCursor([this](QTextCursor& c) { editor_->Alinha(c, Qt::AlignRight); }); });
    connect(btnCut, &QToolButton::clicked, WebBrowser1, &QTextEdit::cut);
    connect(btnCopy, &QToolButton::clicked, WebBrowser1, &QTextEdit::copy);
    connect(btnPaste, &QToolButton::clicked, WebBrowser1, &QTextEdit::paste);
    connect(btnUndo, &QToolButton::clicked, WebBrowser1, &QTextEdit::undo);
    connect(btnImage, &QToolButton::clicked, this, [this] { btnImageClick(); });
    connect(btnHR, &QToolButton::clicked, this, [this] { noCursor([this](QTextCursor& c) { editor_->InsereLinha(c); }); });
    connect(btnHyperlink, &QToolButton::clicked, this, [this] { btnHyperlinkClick(); });
    connect(btVideo, &QToolButton::clicked, this, [this] { btVideoClick(); });
    connect(combofont, &QComboBox::activated, this, [this] { combofontChange(); });
    connect(ComboSize, &QComboBox::activated, this, [this] { ComboSizeChange(); });
}

TFHtmlEditor::~TFHtmlEditor() = default;

QString TFHtmlEditor::ConteudoHTML() const
{
    return editor_->ConteudoHTML();
}

void TFHtmlEditor::SetConteudoHTML(const QString& Text)
{
    editor_->SetConteudoHTML(Text);
}

template <class Comando>
void TFHtmlEditor::noCursor(Comando Executar)
{
    QTextCursor cursor = WebBrowser1->textCursor();
    Executar(cursor);
    WebBrowser1->setTextCursor(cursor);
    WebBrowser1->setFocus();
}

void TFHtmlEditor::btNovoClick()
{
    editor_->Limpa();
}

void TFHtmlEditor::btnColorClick()
{
    QColorDialog cdColor(this);
    cdColor.setObjectName(QStringLiteral("cdColor"));
    if (dialogoModal::executar(cdColor) != QDialog::Accepted)
        return;
    const QColor cor = cdColor.selectedColor();
    noCursor([this, &cor](QTextCursor& c) { editor_->CorTexto(c, cor); });
}

void TFHtmlEditor::btnImageClick()
{
    const QString arquivo = dialogoArquivo::abrir(
        {QString(), QStringLiteral("Páginas da WEB|*.htm;*.html;*.asp|Todos Arquivos|*.*")}, this);
    if (arquivo.isEmpty())
        return;
    // A file that cannot be read is the reader's failure, shown as it comes.
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        TMessageUtil::MostrarErro(f.errorString());
        return;
    }
    editor_->InsereImagem(f.readAll());
}

void TFHtmlEditor::btnHyperlinkClick()
{
    const QString padrao = QStringLiteral("http://");
    const QString url = FInputBox(QStringLiteral("Hiperlink"), QStringLiteral("URL:"), padrao).trimmed();
    if (url.isEmpty() || url == padrao)
        return;
    noCursor([this, &url](QTextCursor& c) { editor_->InsereLink(c, url); });
}

void TFHtmlEditor::btVideoClick()
{
    const QString codigo = FInputBox(QStringLiteral("Inserir Video"),
                                     QStringLiteral("Informe o código de incorporação do vídeo:"), QString());
    if (!codigo.trimmed().isEmpty())
        editor_->InsereCodigo(codigo);
}

void TFHtmlEditor::combofontChange()
{
    if (combofont->currentIndex() < 0)
        return;
    const QString nome = combofont->currentText();
    noCursor([this, &nome](QTextCursor& c) { editor_->NomeFonte(c, nome); });
}

void TFHtmlEditor::ComboSizeChange()
{
    if (ComboSize->currentIndex() < 0)
        return;
    const int tamanho = ComboSize->currentData().toInt();
    noCursor([this, tamanho](QTextCursor& c) { editor_->TamanhoFonte(c, tamanho); });
}
