/*
 * Shows a customer's photos one at a time on a page built in the constructor. Carregar leads to
 * PMostraFotos, which fills fotos_ from the database, decides whether the arrows are visible and
 * paints the current photo through PCarregaImagem. The arrow handlers move the position inside
 * fotos_ and call PCarregaImagem again, so no index is kept here. Decoded pictures go to an
 * internal label that holds the unscaled image and rescales it on resize.
 */
#include "finance/history/screens/pagina_historico_fotos.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/funcoes/message_util.h"
#include "finance/history/fotos_cliente_historico.h"
#include "model/produto/comum/screens/foto_arquivo.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The picture centred and stretched to the label, keeping its proportions.
class ImagemProporcional : public QLabel {
public:
    explicit ImagemProporcional(QWidget* Pai) : QLabel(Pai)
    {
        setAlignment(Qt::AlignCenter);
        setMinimumSize(1, 1);
        // The Ignored policy keeps the label's size hint, which follows its pixmap, out of the
        // layout, so a large photo cannot force the page to grow.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    void Definir(const QImage& Imagem)
    {
        imagem_ = Imagem;
        ajustar();
    }

protected:
    void resizeEvent(QResizeEvent* Evento) override
    {
        QLabel::resizeEvent(Evento);
        ajustar();
    }

private:
    // Scales from the stored original rather than from the pixmap on show, so repeated resizing
    // loses no quality. In a 400 by 300 area an 800 by 400 image becomes 400 by 200.
    void ajustar()
    {
        if (imagem_.isNull()) {
            clear();
            return;
        }
        const QSize area = contentsRect().size().isValid() && !contentsRect().isEmpty() ? contentsRect().size()
                                                                                          : imagem_.size();
        setPixmap(QPixmap::fromImage(imagem_.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }

    QImage imagem_;
};

}  // namespace

TPaginaHistoricoFotos::TPaginaHistoricoFotos(TEstadoHistorico& Estado, QWidget* Pai)
    : estado_(Estado), widget_(new QWidget(Pai)), fotos_(std::make_unique<TFotosClienteHistorico>())
{
    widget_->setObjectName(Nome());
    auto* layout = new QVBoxLayout(widget_);
    Imagem = new ImagemProporcional(widget_);
    Imagem->setObjectName(u"Imagem"_s);
    layout->addWidget(Imagem, 1);

    auto* botoes = new QHBoxLayout;
    BtAnterior = new QToolButton(widget_);
    BtAnterior->setObjectName(u"BtAnterior"_s);
    BtAnterior->setToolTip(u"Anterior"_s);
    BtAnterior->setIcon(widget_->style()->standardIcon(QStyle::SP_ArrowLeft));
    BtProximo = new QToolButton(widget_);
    BtProximo->setObjectName(u"BtProximo"_s);
    BtProximo->setToolTip(u"Próximo"_s);
    BtProximo->setIcon(widget_->style()->standardIcon(QStyle::SP_ArrowRight));
    botoes->addStretch();
    botoes->addWidget(BtAnterior);
    botoes->addWidget(BtProximo);
    botoes->addStretch();
    layout->addLayout(botoes);
    BtAnterior->setVisible(false);
    BtProximo->setVisible(false);

    QObject::connect(BtAnterior, &QToolButton::clicked, widget_, [this] { BtAnteriorClick(); });
    QObject::connect(BtProximo, &QToolButton::clicked, widget_, [this] { BtProximoClick(); });
}

TPaginaHistoricoFotos::~TPaginaHistoricoFotos()
{
    // If the Qt parent has already destroyed the widget, the QPointer is null and this delete does
    // nothing.
    delete widget_.data();
}

QString TPaginaHistoricoFotos::Nome() const
{
    return u"PageFotos"_s;
}

QString TPaginaHistoricoFotos::Titulo() const
{
    return u"Fotos"_s;
}

void TPaginaHistoricoFotos::Carregar()
{
    if (estado_.ComCliente())
        PMostraFotos();
}

void TPaginaHistoricoFotos::PMostraFotos()
{
    // Read through the main window's database.
    fotos_->Carregar(dbMovanta::atual(), estado_.CodCliente);
    BtAnterior->setVisible(fotos_->ComNavegacao());
    BtProximo->setVisible(fotos_->ComNavegacao());
    // With no photos PCarregaImagem is skipped, so the picture is cleared without raising the
    // decoding alert.
    if (fotos_->Quantidade() == 0)
        static_cast<ImagemProporcional*>(Imagem)->Definir({});
    else
        PCarregaImagem();
}

void TPaginaHistoricoFotos::PCarregaImagem()
{
    auto* imagem = static_cast<ImagemProporcional*>(Imagem);
    // Cleared before decoding, so a failure leaves an empty area instead of the previous photo.
    imagem->Definir({});
    QImage lida;
    if (!fotoArquivo::Decodificar(fotos_->Atual(), lida)) {
        TMessageUtil::MostrarAlerta(u"Não foi possível carregar a imagem!"_s, nullptr, u"Atenção"_s);
        return;
    }
    imagem->Definir(lida);
}

void TPaginaHistoricoFotos::BtAnteriorClick()
{
    fotos_->Anterior();
    PCarregaImagem();
}

void TPaginaHistoricoFotos::BtProximoClick()
{
    fotos_->Proximo();
    PCarregaImagem();
}
