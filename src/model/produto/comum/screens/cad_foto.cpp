/*
 * A modal dialog that edits its own copy of one picture. Executa checks the set-up, shows the
 * caller's bytes, runs the dialog and copies foto_ back only when it ends in Accepted. The click
 * handlers change foto_ through exibir, so the caller's array is untouched until then. Inicializa
 * clears the limits, so the order is Inicializa, DefineLimites, Executa.
 */
#include "model/produto/comum/screens/cad_foto.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "model/produto/comum/screens/botao_tela.h"
#include "model/produto/comum/screens/foto_arquivo.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kAreaFotoGrupo = 300;

}  // namespace

TfCadFoto::TfCadFoto(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("fCadFoto"));
    tituloBase_ = QStringLiteral("Inclusão de Imagens de");
    setWindowTitle(tituloBase_);
    // Closing must not destroy the dialog: Executa still reads foto_ after the modal run, and the
    // register frees the object itself.
    setAttribute(Qt::WA_DeleteOnClose, false);

    LbCodigo = new QLabel(this);
    EdCodigo = new QLineEdit(this);
    EdCodigo->setObjectName(QStringLiteral("EdCodigo"));
    EdCodigo->setEnabled(false);
    LbDescricao = new QLabel(this);
    LbDescricao->setObjectName(QStringLiteral("LbDescricao"));
    Imagem = new QLabel(this);
    Imagem->setObjectName(QStringLiteral("Imagem"));
    Imagem->setFixedSize(kAreaFotoGrupo, kAreaFotoGrupo);
    Imagem->setAlignment(Qt::AlignCenter);
    BtSelecImg = BotaoTela(this, "BtSelecImg", QStringLiteral("Carregar"));
    BtRemover = BotaoTela(this, "BtRemover", QStringLiteral("Remover"));
    BtGravar = BotaoTela(this, "BtGravar", QStringLiteral("Gravar"));
    BtCancelar = BotaoTela(this, "BtCancelar", QStringLiteral("Cancelar"));
    BtSair = BotaoTela(this, "BtSair", QStringLiteral("Sair"));
    // There is nothing to save or undo yet; loading or removing a picture enables both buttons.
    BtGravar->setEnabled(false);
    BtCancelar->setEnabled(false);

    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(LbCodigo);
    cabecalho->addWidget(EdCodigo);
    cabecalho->addWidget(LbDescricao, 1);
    auto* botoes = new QVBoxLayout;
    for (QPushButton* b : {BtSelecImg, BtRemover, BtGravar, BtCancelar, BtSair})
        botoes->addWidget(b);
    botoes->addStretch();
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(Imagem, 1, Qt::AlignCenter);
    corpo->addLayout(botoes);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(cabecalho);
    layout->addLayout(corpo);

    // Only Gravar ends in Accepted. Cancelar and Sair both end in Rejected, which makes Executa
    // return false and leave the caller's picture as it was.
    connect(BtSelecImg, &QPushButton::clicked, this, [this] { BtSelecImgClick(); });
    connect(BtRemover, &QPushButton::clicked, this, [this] { BtRemoverClick(); });
    connect(BtGravar, &QPushButton::clicked, this, [this] { done(Accepted); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { done(Rejected); });
    connect(BtSair, &QPushButton::clicked, this, [this] { done(Rejected); });
}

void TfCadFoto::Inicializa(const QString& Entidade, const QString& Codigo, const QString& Descricao)
{
    inicializado_ = true;
    // Built from tituloBase_ and not from the current title, so a second call does not pile up
    // names: "Grupo" gives "Inclusão de Imagens de Grupos".
    setWindowTitle(tituloBase_ + QStringLiteral(" ") + Entidade + QStringLiteral("s"));
    LbCodigo->setText(QStringLiteral("Código do") + QStringLiteral(" ") + Entidade);
    EdCodigo->setText(Codigo);
    LbDescricao->setText(Descricao);
    // Limits of an earlier use are dropped. Executa refuses zeros, so DefineLimites has to be
    // called again after each Inicializa.
    minimo_ = {};
    maximo_ = {};
    tamanhoMaximoKB_ = 0;
}

void TfCadFoto::DefineLimites(const QPoint& Minimo, const QPoint& Maximo, int TamanhoMaximoKB)
{
    minimo_ = Minimo;
    maximo_ = Maximo;
    tamanhoMaximoKB_ = TamanhoMaximoKB;
}

bool TfCadFoto::Executa(QByteArray& Imagem)
{
    // The checks run in order and only the first one that fails is reported. A pixel limit counts
    // as missing when either its width or its height is zero or negative.
    const char* falha = nullptr;
    if (!inicializado_)
        falha = "O formulário deve ser inicializado!!!";
    else if (minimo_.x() <= 0 || minimo_.y() <= 0)
        falha = "Deve ser informado o tamanho mínimo da foto!!!";
    else if (maximo_.x() <= 0 || maximo_.y() <= 0)
        falha = "Deve ser informado o tamanho máximo da foto!!!";
    else if (tamanhoMaximoKB_ <= 0)
        falha = "Deve ser informado o tamanho máximo do arquivo!!!";
    if (falha) {
        close();
        // The texts hold accented letters, so they are decoded as UTF-8 explicitly.
        throw Exception(QString::fromUtf8(falha));
    }
    // Inside this method Imagem is the caller's byte array and hides the label member of the same
    // name.
    exibir(Imagem);
    if (dialogoModal::executar(*this) != Accepted)
        return false;
    Imagem = foto_;
    return true;
}

void TfCadFoto::exibir(const QByteArray& Foto)
{
    // foto_ keeps the bytes exactly as given; only the label receives a scaled copy, so saving
    // does not lose resolution.
    foto_ = Foto;
    fotoArquivo::Exibir(Imagem, Foto, kAreaFotoGrupo);
}

void TfCadFoto::BtSelecImgClick()
{
    // No value means the user gave up or chose another kind of file, and the current picture
    // stays. An empty array is different: the file could not be read, and it is refused below with
    // the limits message.
    const auto lida = fotoArquivo::Escolher(this);
    if (!lida)
        return;
    const QByteArray& bytes = *lida;
    // Filled by Decodificar, which must run before the width and height are tested; the && chain
    // stops there when decoding fails. The limits are inclusive: with 300 KB allowed, 307,200
    // bytes pass and 307,201 do not.
    QImage imagem;
    // The size is compared in KB with its fraction: 300 KB is 307,200 bytes.
    const bool cabe = !bytes.isEmpty() && fotoArquivo::Decodificar(bytes, imagem)
                      && static_cast<double>(bytes.size()) / 1024.0 <= tamanhoMaximoKB_
                      && imagem.width() >= minimo_.x() && imagem.width() <= maximo_.x()
                      && imagem.height() >= minimo_.y() && imagem.height() <= maximo_.y();
    if (!cabe) {
        TMessageUtil::MostrarInformacao(
            QStringLiteral("A imagem deve ter no mínimo %1x%2 pixels e no máximo %3x%4 pixels e o tamanho do arquivo "
                           "deve ter no máximo %5KB.")
                .arg(minimo_.x())
                .arg(minimo_.y())
                .arg(maximo_.x())
                .arg(maximo_.y())
                .arg(tamanhoMaximoKB_));
        exibir({});
        return;
    }
    exibir(bytes);
    BtGravar->setEnabled(true);
    BtCancelar->setEnabled(true);
    BtRemover->setEnabled(true);
}

void TfCadFoto::BtRemoverClick()
{
    // An empty foto_ stands for "no picture", so Gravar after this hands the caller an empty
    // array.
    exibir({});
    BtCancelar->setEnabled(true);
    BtGravar->setEnabled(true);
    BtRemover->setEnabled(false);
}
