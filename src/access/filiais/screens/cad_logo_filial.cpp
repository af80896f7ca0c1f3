#include "access/filiais/screens/cad_logo_filial.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_arquivo.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/rotinas_tela.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr qint64 kTamanhoMaximoLogo = 10485760;
constexpr int kLarguraMaximaLogo = 400;
constexpr int kAlturaMaximaLogo = 500;

// The format of the image file by its name's ending; empty when it is none
// of the accepted ones.
QByteArray formatoArquivoLogo(const QString& Arquivo)
{
    const QString quatro = Arquivo.right(4).toUpper();
    const QString tres = Arquivo.right(3).toUpper();
    if (quatro == QLatin1String("JPEG") || tres == QLatin1String("JPG"))
        return "JPEG";
    if (tres == QLatin1String("PNG"))
        return "PNG";
    if (tres == QLatin1String("BMP"))
        return "BMP";
    return {};
}

// The format of stored image bytes by their signature; empty when unknown.
QByteArray formatoBytesLogo(const QByteArray& Bytes)
{
    if (Bytes.size() < 8)
        return {};
    if (Bytes.startsWith(QByteArray::fromHex("FFD8FF")))
        return "JPEG";
    if (Bytes.startsWith(QByteArray::fromHex("89504E470D0A1A0A")))
        return "PNG";
    if (Bytes.startsWith("BM"))
        return "BMP";
    return {};
}

}  // namespace

TfrmCadLogoFilial::TfrmCadLogoFilial(QWidget* Dono, std::shared_ptr<TEstado> Estado)
    : TFrmBasico(Dono), estado_(std::move(Estado))
{
    setObjectName(QStringLiteral("frmCadLogoFilial"));
    setWindowTitle(QStringLiteral("Cadastro de Logo da Filial"));
    pgNav = new QTabWidget(this);
    pgNav->setObjectName(QStringLiteral("pgNav"));
    tbPrincipal = new QWidget;
    tbPrincipal->setObjectName(QStringLiteral("tbPrincipal"));
    pgNav->addTab(tbPrincipal, QStringLiteral("Logo Principal"));
    imgPrinc = new QLabel(tbPrincipal);
    imgPrinc->setObjectName(QStringLiteral("imgPrinc"));
    imgPrinc->setAlignment(Qt::AlignCenter);
    imgPrinc->setScaledContents(true);
    imgPrinc->setMinimumSize(200, 250);
    btnInfoLogoPrincipal = new QPushButton(QStringLiteral("?"), tbPrincipal);
    btnInfoLogoPrincipal->setObjectName(QStringLiteral("btnInfoLogoPrincipal"));
    auto* lp = new QHBoxLayout(tbPrincipal);
    lp->addWidget(imgPrinc, 1);
    lp->addWidget(btnInfoLogoPrincipal, 0, Qt::AlignTop);

    btnSelecImg = FNovoBotao(this, "btnSelecImg", QStringLiteral("Carregar"));
    btnRemover = FNovoBotao(this, "btnRemover", QStringLiteral("Remover"));
    btnSair = FNovoBotao(this, "btnSair", QStringLiteral("&Voltar"));
    auto* lb = new QHBoxLayout;
    lb->addWidget(btnSelecImg);
    lb->addWidget(btnRemover);
    lb->addStretch();
    lb->addWidget(btnSair);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(pgNav, 1);
    raiz->addLayout(lb);

    connect(btnSelecImg, &QPushButton::clicked, this, &TfrmCadLogoFilial::btnSelecImgClick);
    connect(btnRemover, &QPushButton::clicked, this, &TfrmCadLogoFilial::btnRemoverClick);
    connect(btnInfoLogoPrincipal, &QPushButton::clicked, this, &TfrmCadLogoFilial::btnInfoLogoPrincipalClick);
    connect(btnSair, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmCadLogoFilial::Exibir(QWidget* Dono, TLogoFilial& Logo, const QString& Modo)
{
    auto estado = std::make_shared<TEstado>();
    estado->Modo = Modo;
    estado->Nome = Logo.Nome;
    QPointer<TfrmCadLogoFilial> tela = new TfrmCadLogoFilial(Dono, estado);
    if (Logo.Imagem) {
        estado->Imagem = *Logo.Imagem;
        tela->MostraImagem(*Logo.Imagem);
    }
    const QString modo = Modo.trimmed();
    const bool consulta = modo == QLatin1String("C") || modo == QLatin1String("P");
    tela->btnSelecImg->setEnabled(!consulta);
    tela->btnRemover->setEnabled(!consulta);
    dialogoModal::executar(*tela);
    delete tela.data();

    if (estado->Alterado || modo == QLatin1String("I")) {
        if (!estado->Imagem) {
            Logo.Imagem.reset();
            Logo.Nome = ImagemRemovida;
        } else if (!estado->Imagem->isEmpty()) {
            Logo.Imagem = *estado->Imagem;
            Logo.Nome = estado->Nome;
        }
    }
}

void TfrmCadLogoFilial::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    if (mostrado_)
        return;
    mostrado_ = true;
    PPosicionaSobrePrincipal(this, parentWidget());
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

void TfrmCadLogoFilial::MostraImagem(const QByteArray& Bytes)
{
    const QByteArray formato = formatoBytesLogo(Bytes);
    if (formato.isEmpty())
        return;
    QByteArray copia = Bytes;
    QBuffer buffer(&copia);
    buffer.open(QIODevice::ReadOnly);
    QImageReader leitor(&buffer, formato);
    const QImage imagem = leitor.read();
    if (imagem.isNull()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possível carregar a imagem.\r") + leitor.errorString());
        return;
    }
    imgPrinc->setPixmap(QPixmap::fromImage(imagem));
}

void TfrmCadLogoFilial::btnSelecImgClick()
{
    if (pgNav->currentWidget() != tbPrincipal)
        return;
    const QString arquivo = dialogoArquivo::abrir(
        {QStringLiteral("Abrir"), QStringLiteral("All (*.png, *.jpeg, *.jpg, *.bmp)|*.png; *.jpeg; *.jpg; *.bmp|png|*.png|"
                                                 "jpeg|*.jpeg|jpg|*.jpg|Bmp|*.bmp")},
        this);
    if (arquivo.isEmpty())
        return;
    const QByteArray formato = formatoArquivoLogo(arquivo);
    if (formato.isEmpty()) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("O arquivo selecionado não é uma imagem dos seguintes tipos: png, jpg, jpeg ou bmp."));
        return;
    }
    try {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw Exception(f.errorString());
        const qint64 tamanho = f.size();
        QImageReader leitor(&f, formato);
        const QImage imagem = leitor.read();
        if (imagem.isNull())
            throw Exception(leitor.errorString());
        const bool tamanhoExcede = tamanho > kTamanhoMaximoLogo;
        const bool dimensoesExcedem = imagem.width() > kLarguraMaximaLogo || imagem.height() > kAlturaMaximaLogo;
        if (tamanhoExcede && dimensoesExcedem) {
            TMessageUtil::MostrarAlerta(QStringLiteral("A imagem selecionada excede o tamanho máximo de 10MB e também "
                                                       "excede as dimensões máximas de 400x500px."));
            return;
        }
        if (dimensoesExcedem) {
            TMessageUtil::MostrarAlerta(QStringLiteral("A imagem selecionada excede as dimensões máximas de 400x500px."));
            return;
        }
        if (tamanhoExcede) {
            TMessageUtil::MostrarAlerta(QStringLiteral("A imagem selecionada excede o tamanho máximo de 10MB."));
            return;
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!imagem.save(&buffer, formato.constData()))
            throw Exception(QStringLiteral("falha ao gravar a imagem"));
        imgPrinc->setPixmap(QPixmap::fromImage(imagem));
        estado_->Imagem = bytes;
        estado_->Nome = QFileInfo(arquivo).absoluteFilePath();
        estado_->Alterado = true;
        btnRemover->setEnabled(true);
    } catch (const std::exception&) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possível carregar a imagem. Tente novamente."));
    }
}

void TfrmCadLogoFilial::btnRemoverClick()
{
    if (!TMessageUtil::Perguntar(QStringLiteral("Deseja remover a logo?")))
        return;
    imgPrinc->clear();
    estado_->Imagem.reset();
    estado_->Alterado = true;
    btnSelecImg->setEnabled(true);
    btnRemover->setEnabled(true);
}

void TfrmCadLogoFilial::btnInfoLogoPrincipalClick()
{
    TMessageUtil::MostrarInformacao(QStringLiteral(
        "A logo principal poderá ser exibida em algumas impressões de relatórios do sistema que não possuem "
        "configuração de logo específica. \rPorém, no momento, será exibida somente no relatório da rotina de "
        "Lançamento de Saída de Pedidos.\rOs formatos de imagem permitidos são:\r- PNG\r- JPG ou JPEG\r- BMP\r\r"
        "Dimensões máximas para a logo:\rLargura: 400px\rAltura:  500px\r\rTamanho máximo para se manter uma boa "
        "resolução no relatório: 10MB."));
}

bool TfrmCadLogoFilial::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    imgPrinc->clear();
    reject();
    return true;
}
