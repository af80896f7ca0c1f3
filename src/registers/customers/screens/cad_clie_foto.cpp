/*
 * Shows and edits one customer's photos in a single modal window that is kept between openings.
 * Opening it fills in the customer, mode and access level, then shows the window, which starts the
 * engine in motor_. Buttons and keys are forwarded to that engine, which calls back through the
 * view interface to display a picture, ask for a file or close. The decoded picture stays at full
 * size in imagem_, and the label only gets a scaled copy. Engine calls made from buttons, keys,
 * showing and closing pass through one handler that turns exceptions into an error message.
 */
#include "registers/customers/screens/cad_clie_foto.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The one window, owned by the application: freed when the program ends.
QPointer<TFCadClieFoto>& cadClieFotoJanela()
{
    // This pointer does not own the window; it turns null when the window is deleted, which tells
    // Abrir to build another.
    static QPointer<TFCadClieFoto> janela;
    return janela;
}

const QString kCadClieFotoFiltro =
    u"All (*.jpg *.jpeg *.bmp);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp)"_s;

}  // namespace

TFCadClieFoto::TFCadClieFoto(QWidget* Pai) : TFrmBasico(Pai), TVisaoPorControles<IVisaoFotosCliente>(controles_, *this)
{
    setObjectName(u"FCadClieFoto"_s);
    setWindowTitle(u"Cadastro de Fotos do Cliente"_s);
    setModal(true);
    // Hidden, not freed, when it closes: the next opening reuses it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Must come before the connections below, which look the buttons up by the names registered
    // there.
    montarTela();
    motor_ = std::make_unique<TFotosCliente>(*this, ConexaoPrincipal());
    // Acao is captured by value because the parameter is gone by the time of a click. The name
    // must belong to a registered button, as the cast is unchecked.
    const auto botao = [this](const QString& Nome, std::function<void()> Acao) {
        connect(static_cast<QAbstractButton*>(controles_.Controle(Nome)), &QAbstractButton::clicked, this,
                [this, Acao] { protegido(Acao); });
    };
    botao(u"btnIncluir"_s, [this] { motor_->EscolherImagem(); });
    botao(u"btnExcluir"_s, [this] { motor_->ExcluirImagem(true); });
    botao(u"btnGravar"_s, [this] { motor_->GravarImagem(); });
    botao(u"btnCancelar"_s, [this] { motor_->Cancelar(); });
    botao(u"btnSair"_s, [this] { motor_->Sair(); });
    botao(u"btnAnterior"_s, [this] { motor_->CarregarImagemAnterior(); });
    botao(u"btnProximo"_s, [this] { motor_->CarregarProximaImagem(); });
    botao(u"btnVisualizar"_s, [this] { motor_->VisualizarImagem(); });
    botao(u"btnAjuda"_s, [this] { motor_->btnAjudaClick(); });
}

TFCadClieFoto::~TFCadClieFoto() = default;

void TFCadClieFoto::Abrir(const QString& CodCliente, const QString& Nome, const QString& Opcao,
                          const QString& NivelAcesso)
{
    auto& janela = cadClieFotoJanela();
    if (!janela) {
        janela = new TFCadClieFoto;
        // Deletion is tied to the application's quit signal since the window has no parent. If
        // Liberar deletes it earlier, Qt drops this connection with it.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, janela, &QObject::deleteLater);
    }
    TFCadClieFoto& tela = *janela;
    // All four values are set on every opening, so nothing stays from the previous customer, and
    // before the window is run, because showing it triggers FormShow.
    tela.controles_.DefinirTexto(u"edtCodCliente"_s, CodCliente);
    tela.controles_.DefinirTexto(u"edtMostrarCliente"_s, Nome);
    tela.motor_->Opcao = Opcao;
    tela.motor_->NivelAcesso = NivelAcesso;
    dialogoModal::executar(tela);
}

TFCadClieFoto* TFCadClieFoto::Instancia()
{
    return cadClieFotoJanela().data();
}

void TFCadClieFoto::Liberar()
{
    // Harmless when no window exists. Otherwise pointers obtained from Instancia become dangling,
    // while the shared pointer turns null.
    delete cadClieFotoJanela().data();
}

std::function<QString(QWidget*)>& TFCadClieFoto::SeletorArquivo()
{
    // The chooser is shared by the whole program and survives the window, so a replacement stays
    // in force until it is set empty again.
    static std::function<QString(QWidget*)> seletor;
    return seletor;
}

void TFCadClieFoto::montarTela()
{
    // Registrar receives only the widget, so its object name is set first.
    const auto registra = [this](QWidget* W, const QString& Nome) {
        W->setObjectName(Nome);
        controles_.Registrar(W);
    };
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(6, 6, 6, 6);

    auto* cliente = new QHBoxLayout;
    cliente->addWidget(new QLabel(u"Cliente :"_s, this));
    auto* cod = new QLineEdit(this);
    cod->setMaxLength(8);
    cod->setEnabled(false);
    cod->setFixedWidth(cod->fontMetrics().horizontalAdvance(u"00000000"_s) + 16);
    // textEdited fires for typing, not for setText, so the upper-casing does not trigger itself.
    connect(cod, &QLineEdit::textEdited, cod, [cod](const QString& t) { cod->setText(t.toUpper()); });
    registra(cod, u"edtCodCliente"_s);
    auto* nome = new QLineEdit(this);
    nome->setReadOnly(true);
    nome->setFocusPolicy(Qt::NoFocus);
    registra(nome, u"edtMostrarCliente"_s);
    cliente->addWidget(cod);
    cliente->addWidget(nome, 1);
    geral->addLayout(cliente);

    auto* painel = new QFrame(this);
    painel->setStyleSheet(u"background-color: black;"_s);
    auto* layoutPainel = new QVBoxLayout(painel);
    layoutPainel->setContentsMargins(0, 0, 0, 0);
    imagemLabel_ = new QLabel(painel);
    imagemLabel_->setAlignment(Qt::AlignCenter);
    imagemLabel_->setMinimumSize(320, 240);
    // Ignored keeps the pixmap's own size out of the layout. Otherwise each scaled picture would
    // feed back into the label size it was scaled to. The explicit minimum still holds.
    imagemLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    registra(imagemLabel_, u"imgImagemCliente"_s);
    layoutPainel->addWidget(imagemLabel_);
    geral->addWidget(painel, 1);

    auto* navegacao = new QHBoxLayout;
    const auto seta = [&](const QString& Nome, Qt::ArrowType Seta, const QString& Dica) {
        auto* b = new QToolButton(this);
        b->setArrowType(Seta);
        b->setToolTip(Dica);
        registra(b, Nome);
        return b;
    };
    navegacao->addStretch(1);
    navegacao->addWidget(seta(u"btnAnterior"_s, Qt::LeftArrow, u"Anterior"_s));
    auto* indice = new QLabel(u"0 / 0"_s, this);
    indice->setAlignment(Qt::AlignCenter);
    indice->setFrameShape(QFrame::StyledPanel);
    indice->setMinimumWidth(80);
    registra(indice, u"pnlIndice"_s);
    navegacao->addWidget(indice);
    navegacao->addWidget(seta(u"btnProximo"_s, Qt::RightArrow, u"Próximo"_s));
    navegacao->addStretch(1);
    geral->addLayout(navegacao);

    auto* rodape = new QFrame(this);
    rodape->setFrameShape(QFrame::StyledPanel);
    auto* botoes = new QHBoxLayout(rodape);
    const auto botao = [&](const QString& Nome, const QString& Legenda) {
        auto* b = new QPushButton(Legenda, rodape);
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // press one of them.
        b->setAutoDefault(false);
        registra(b, Nome);
        botoes->addWidget(b);
    };
    botao(u"btnAjuda"_s, u"Aj&uda"_s);
    botao(u"btnIncluir"_s, u"&Inclusão"_s);
    botao(u"btnExcluir"_s, u"&Exclusão"_s);
    botoes->addStretch(1);
    botao(u"btnVisualizar"_s, u"&Visualizar"_s);
    botao(u"btnGravar"_s, u"&OK"_s);
    botao(u"btnCancelar"_s, u"C&ancelar"_s);
    botao(u"btnSair"_s, u"&Sair"_s);
    geral->addWidget(rodape);
    resize(640, 560);
}

// A failed action ends at its throw, but the caller carries on after the message. Only
// std::exception and its descendants are caught.
void TFCadClieFoto::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TFCadClieFoto::ajustarImagem()
{
    if (imagem_.isNull()) {
        imagemLabel_->clear();
        return;
    }
    // Scaling always starts from the full-size picture, so repeated resizes do not degrade it. The
    // proportions are kept: 800x600 in a 640x400 label becomes 533x400, and a 100x100 picture in
    // 320x240 grows to 240x240.
    imagemLabel_->setPixmap(imagem_.scaled(imagemLabel_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// --- IVisaoFotosCliente

bool TFCadClieFoto::MostrarImagem(const QByteArray& Bytes)
{
    // Cleared first, so bytes that cannot be decoded leave a blank panel and return false, not the
    // previous picture. Empty input also blanks the panel but counts as success.
    imagem_ = QPixmap();
    if (!Bytes.isEmpty()) {
        QImage figura;
        // Read as a bitmap first, then as a JPEG picture.
        if (!figura.loadFromData(Bytes, "BMP") && !figura.loadFromData(Bytes, "JPEG")) {
            ajustarImagem();
            return false;
        }
        imagem_ = QPixmap::fromImage(figura);
    }
    ajustarImagem();
    return true;
}

bool TFCadClieFoto::EscolherArquivo(QString& Arquivo)
{
    // Arquivo is overwritten either way, so a cancelled dialog leaves it empty and returns false.
    if (const auto& seletor = SeletorArquivo())
        Arquivo = seletor(this);
    else
        Arquivo = QFileDialog::getOpenFileName(this, QString(), QString(), kCadClieFotoFiltro);
    return !Arquivo.isEmpty();
}

void TFCadClieFoto::Fechar()
{
    // The qualified name is required: a plain Fechar() would call this override again without end.
    TFrmBasico::Fechar();
}

bool TFCadClieFoto::TeclaEsc(int& Tecla)
{
    // Esc is consumed before the engine runs, so even an action that fails does not pass the key
    // on.
    Tecla = 0;
    protegido([this] { motor_->TeclaEsc(); });
    return true;
}

bool TFCadClieFoto::TeclaF2(int& Tecla)
{
    // Unlike Esc, the key is cleared only when the engine reports it used it; if the engine
    // throws, Tecla keeps its value. The function returns true in each case. F4 follows the same
    // rule.
    protegido([this, &Tecla] {
        if (motor_->TeclaF2())
            Tecla = 0;
    });
    return true;
}

bool TFCadClieFoto::TeclaF4(int& Tecla)
{
    protegido([this, &Tecla] {
        if (motor_->TeclaF4())
            Tecla = 0;
    });
    return true;
}

void TFCadClieFoto::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // Runs at every showing, not just the first, since the window is reused.
    protegido([this] { motor_->FormShow(); });
}

void TFCadClieFoto::closeEvent(QCloseEvent* Evento)
{
    // The engine finishes before the base handles the close; if it fails, the error is shown and
    // the base is still called.
    protegido([this] { motor_->FormClose(); });
    TFrmBasico::closeEvent(Evento);
}

void TFCadClieFoto::resizeEvent(QResizeEvent* Evento)
{
    TFrmBasico::resizeEvent(Evento);
    // A label does not rescale its pixmap by default, so each resize makes a new copy.
    ajustarImagem();
}
