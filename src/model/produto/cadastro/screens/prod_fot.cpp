/*
 * Runs a modal dialog that shows one product's picture and lets the user replace, remove and store
 * it. Executa takes the register's picture, loads the stored one through CarregaProduto unless the
 * product is still being included, and returns the bytes the register goes on with. The bytes on
 * display live in foto_, which is assigned in exibir alone, so the label and the bytes change
 * together. A picture chosen or removed stays in memory until BtGravarClick, which sets gravado_
 * on success; that flag decides what Executa returns.
 */
#include "model/produto/cadastro/screens/prod_fot.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/texto/preenchimento.h"
#include "model/produto/cadastro/imagens/foto_produto_bo.h"
#include "model/produto/comum/screens/botao_tela.h"
#include "model/produto/comum/screens/foto_arquivo.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const int kLadoImagem = 300;

}  // namespace

// Cadastro is kept as a plain pointer and asked for its mode again at each load, so the register
// has to outlive the use of the dialog.
TFProdFot::TFProdFot(ICadastroProdutoFoto* Cadastro, QWidget* Pai) : TFrmBasico(Pai), cadastro_(Cadastro)
{
    setObjectName(QStringLiteral("FProdFot"));
    setWindowTitle(QStringLiteral("Inclusão de Imagens de Produtos"));
    // The register reads the picture after the dialog closes, and frees it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* rotuloCodigo = new QLabel(QStringLiteral("Código do Produto:"), this);
    CodProd = new QLineEdit(this);
    CodProd->setObjectName(QStringLiteral("CodProd"));
    CodProd->setMaxLength(6);
    // The field starts locked; Executa and BtFigPadraoClick fill it by program.
    CodProd->setEnabled(false);
    DescProd = new QLabel(this);
    DescProd->setObjectName(QStringLiteral("DescProd"));
    Imagem = new QLabel(this);
    Imagem->setObjectName(QStringLiteral("Imagem"));
    Imagem->setFixedSize(kLadoImagem, kLadoImagem);
    Imagem->setAlignment(Qt::AlignCenter);

    BtSelecImg = BotaoTela(this, "BtSelecImg", QStringLiteral("Carregar"));
    BtRemover = BotaoTela(this, "BtRemover", QStringLiteral("Remover"));
    BtGravar = BotaoTela(this, "BtGravar", QStringLiteral("Gravar"));
    BtCancelar = BotaoTela(this, "BtCancelar", QStringLiteral("Cancelar"));
    BtSair = BotaoTela(this, "BtSair", QStringLiteral("Sair"));
    // There is nothing to store or undo until BtSelecImgClick or BtRemoverClick changes the
    // picture; those two enable both buttons.
    BtGravar->setEnabled(false);
    BtCancelar->setEnabled(false);
    PnImagemPadrao = new QGroupBox(QStringLiteral("Imagem Padrão"), this);
    BtFigPadrao = BotaoTela(PnImagemPadrao, "BtFigPadrao", QStringLiteral("Imagem Padrão"));
    BtFigPadrao->setToolTip(QStringLiteral("Seleciona uma Imagem padrão para os produtos sem imagens"));

    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(rotuloCodigo);
    cabecalho->addWidget(CodProd);
    cabecalho->addWidget(DescProd, 1);
    auto* padrao = new QVBoxLayout(PnImagemPadrao);
    padrao->addWidget(BtFigPadrao);
    auto* botoes = new QVBoxLayout;
    // The casts give the braced list a single element type; buttons and a group box together would
    // not deduce one.
    for (QWidget* w : {static_cast<QWidget*>(BtSelecImg), static_cast<QWidget*>(BtRemover),
                       static_cast<QWidget*>(BtGravar), static_cast<QWidget*>(BtCancelar),
                       static_cast<QWidget*>(BtSair), static_cast<QWidget*>(PnImagemPadrao)})
        botoes->addWidget(w);
    botoes->addStretch();
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(Imagem, 1, Qt::AlignCenter);
    corpo->addLayout(botoes);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(cabecalho);
    layout->addLayout(corpo);

    // A setText that alters the text fires this signal too, so changing the code by program also
    // empties the picture on display.
    connect(CodProd, &QLineEdit::textChanged, this, [this] { CodProdChange(); });
    connect(BtSelecImg, &QPushButton::clicked, this, [this] { BtSelecImgClick(); });
    connect(BtRemover, &QPushButton::clicked, this, [this] { BtRemoverClick(); });
    connect(BtGravar, &QPushButton::clicked, this, [this] { BtGravarClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { BtCancelarClick(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { Fechar(); });
    connect(BtFigPadrao, &QPushButton::clicked, this, [this] { BtFigPadraoClick(); });
}

TSQLConnection* TFProdFot::conexao() const
{
    return ConexaoPrincipal();
}

bool TFProdFot::somenteConsulta() const
{
    const QString modo = cadastro_->ModoCadastro();
    return modo == QLatin1String("C") || modo == QLatin1String("P");
}

QByteArray TFProdFot::Executa(const QByteArray& Imagem)
{
    gravado_ = false;
    recebida_ = Imagem;
    exibir(Imagem);
    // The picture received stays on display only for a product being included. In the other modes
    // the load below clears it and shows what is stored under the code.
    if (cadastro_->ModoCadastro() != QLatin1String("I")) {
        CodProd->setText(cadastro_->CodigoProduto());
        try {
            CarregaProduto();
        } catch (const std::exception&) {
            // Opening shows what it can.
        }
    }
    dialogoModal::executar(*this);
    return gravado_ ? foto_ : Imagem;
}

// The one place where foto_ changes. Empty bytes stand for no picture.
void TFProdFot::exibir(const QByteArray& Foto)
{
    foto_ = Foto;
    fotoArquivo::Exibir(Imagem, Foto, kLadoImagem);
}

void TFProdFot::exibirArmazenada(const QByteArray& Foto)
{
    QImage imagem;
    // The bytes are decoded before they are shown. When that fails foto_ stays empty, because
    // CarregaProduto has cleared it, and so BtRemover ends up disabled.
    if (!fotoArquivo::Decodificar(Foto, imagem)) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Não foi possível carregar a imagem!"));
        return;
    }
    exibir(Foto);
}

void TFProdFot::CodProdChange()
{
    exibir({});
    // A picture can be chosen only once the code is locked, so that it belongs to a settled
    // product.
    BtSelecImg->setEnabled(!CodProd->isEnabled());
}

void TFProdFot::CarregaProduto()
{
    if (somenteConsulta()) {
        BtSelecImg->setEnabled(false);
        BtFigPadrao->setEnabled(false);
        BtRemover->setEnabled(false);
    }
    exibir({});
    const QString codigo = FStrZero(CodProd->text(), 6);
    // When padding alters the text, for example "123" to "000123", this fires CodProdChange, which
    // may enable BtSelecImg again.
    CodProd->setText(codigo);
    const TFotoProdutoBO::TFotoProduto produto = TFotoProdutoBO(conexao()).Carrega(codigo);
    if (!produto.Encontrado) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Código não encontrado na tabela de produtos!"));
        CodProd->setFocus();
        return;
    }
    CodProd->setEnabled(false);
    DescProd->setText(produto.Descricao);
    if (!produto.Foto.isEmpty())
        exibirArmazenada(produto.Foto);
    // Repeats the lock set at the top, since the setText above may have undone it through
    // CodProdChange.
    if (somenteConsulta())
        BtSelecImg->setEnabled(false);
    BtRemover->setEnabled(!foto_.isEmpty() && !somenteConsulta());
}

bool TFProdFot::TeclaEnter(int& Tecla)
{
    if (focusWidget() == CodProd) {
        try {
            CarregaProduto();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
        // Zeroing the key tells the caller that it has been used up here; a failed load is
        // reported and counts as handled too.
        Tecla = 0;
        return true;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

void TFProdFot::BtSelecImgClick()
{
    // The picture keeps the file's own form: the bytes are stored as read.
    const auto lida = fotoArquivo::Escolher(this);
    if (!lida)
        return;
    const QByteArray& bytes = *lida;
    QImage imagem;
    // The decoded image serves only as a test that the file is a readable picture; the raw bytes
    // are what is kept. A refused file leaves the current picture and buttons as they were.
    if (bytes.isEmpty() || !fotoArquivo::Decodificar(bytes, imagem)) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Não foi possível carregar a imagem!"));
        return;
    }
    exibir(bytes);
    BtGravar->setEnabled(true);
    BtCancelar->setEnabled(true);
    BtRemover->setEnabled(true);
    // A newly chosen picture is not stored yet, so leaving now makes Executa return the register's
    // own picture.
    gravado_ = false;
}

void TFProdFot::BtRemoverClick()
{
    // Only the display is emptied here; the stored picture changes when BtGravarClick passes the
    // empty bytes on.
    exibir({});
    BtCancelar->setEnabled(true);
    BtGravar->setEnabled(true);
    BtRemover->setEnabled(false);
}

void TFProdFot::BtGravarClick()
{
    const QString codigo = CodProd->text().trimmed();
    // A product being included has no code yet, so nothing is written: setting gravado_ below is
    // enough for Executa to hand the picture to the register.
    if (!codigo.isEmpty()) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The destructor restores the cursor on both ways out of the block, including the return
        // after a failure.
        struct Cursor {
            ~Cursor() { QGuiApplication::restoreOverrideCursor(); }
        } cursor;
        try {
            TFotoProdutoBO(conexao()).Grava(codigo, foto_);
        } catch (const std::exception& e) {
            // The stored picture stays as it was; the user is told, and the
            // dialog does not hand its picture on as stored.
            TMessageUtil::MostrarErro(QStringLiteral("Não foi possível gravar a imagem!\r") + MensagemDe(e));
            return;
        }
    }
    gravado_ = true;
    BtCancelar->setEnabled(false);
    BtGravar->setEnabled(false);
}

void TFProdFot::BtCancelarClick()
{
    BtCancelar->setEnabled(false);
    BtGravar->setEnabled(false);
    if (CodProd->text().trimmed().isEmpty()) {
        // A product being included has no stored picture: back to the
        // register's own.
        exibir(recebida_);
        BtRemover->setEnabled(!foto_.isEmpty());
        return;
    }
    // With a code present, undoing means reading the stored picture again, which replaces the one
    // chosen or the gap left by a removal.
    try {
        CarregaProduto();
    } catch (const std::exception&) {
        // Nothing more to show.
    }
}

void TFProdFot::BtFigPadraoClick()
{
    try {
        CodProd->setText(TFotoProdutoBO::CodigoImagemPadrao());
        CarregaProduto();
        // Set after the load, because CarregaProduto writes the description it found into the same
        // label.
        DescProd->setText(QStringLiteral("Imagem Padrão"));
    } catch (const std::exception&) {
        // Nothing more to show.
    }
}
