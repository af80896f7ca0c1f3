#include "registers/partners/screens/filtra_vendedor.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

TFFiltraVendedor::TFFiltraVendedor(QWidget* Pai)
    : TFrmBasico(Pai), TVisaoPorControles<IVisaoFiltraVendedor>(controles_, *this)
{
    setObjectName(u"FFiltraVendedor"_s);
    setWindowTitle(u"Filtra vendedores"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    auto* grade = new QGridLayout(this);
    grade->addWidget(new QLabel(u"Rota"_s, this), 0, 0);
    auto* codigo = new QLineEdit(this);
    codigo->setObjectName(u"CodRota"_s);
    codigo->setMaxLength(5);
    codigo->setFixedWidth(60);
    controles_.Registrar(codigo);
    grade->addWidget(codigo, 0, 1);
    rotas_ = new QComboBox(this);
    rotas_->setObjectName(u"MostraRota"_s);
    rotas_->setMinimumWidth(260);
    controles_.Registrar(rotas_);
    grade->addWidget(rotas_, 0, 2);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    auto* ok = new QPushButton(u"&Ok"_s, this);
    ok->setObjectName(u"BtOk"_s);
    controles_.Registrar(ok);
    auto* cancelar = new QPushButton(u"&Cancelar"_s, this);
    cancelar->setObjectName(u"BtCancelar"_s);
    controles_.Registrar(cancelar);
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    grade->addLayout(botoes, 1, 0, 1, 3);
    setTabOrder(codigo, rotas_);
    setTabOrder(rotas_, ok);
    setTabOrder(ok, cancelar);

    motor_ = std::make_unique<TFiltraVendedor>(*this, ConexaoPrincipal());
    TFiltraVendedor& m = *motor_;
    connect(codigo, &QLineEdit::textChanged, this, [this, &m] {
        if (!ajustando_)
            protegido([&m] { m.CodRotaChange(); });
    });
    connect(codigo, &QLineEdit::editingFinished, this, [this, &m] { protegido([this, &m] { m.CodRotaExit(UltimaTecla); }); });
    connect(rotas_, qOverload<int>(&QComboBox::activated), this, [this, &m] {
        protegido([this, &m] {
            m.MostraRotaClick();
            m.MostraRotaCloseUp(UltimaTecla);
        });
    });
    connect(ok, &QPushButton::clicked, this, [this, &m] { protegido([&m] { m.BtOkClick(); }); });
    connect(cancelar, &QPushButton::clicked, this, [this, &m] { protegido([&m] { m.BtCancelarClick(); }); });
    connect(qApp, &QApplication::focusChanged, this, [this, &m](QWidget* Antes, QWidget* Agora) {
        if (Agora == rotas_ && Antes != rotas_)
            protegido([this, &m] { m.MostraRotaEnter(UltimaTecla); });
        if (Antes == rotas_ && Agora != rotas_)
            protegido([this, &m] { m.CodRotaExit(UltimaTecla); });
    });
    protegido([&m] { m.FormCreate(); });
    adjustSize();
    setFixedSize(size());
}

TFFiltraVendedor::~TFFiltraVendedor() = default;

QString TFFiltraVendedor::Executar(QWidget* Dono)
{
    const QPointer<TFFiltraVendedor> dialogo(new TFFiltraVendedor(Dono));
    dialogo->setAttribute(Qt::WA_DeleteOnClose, false);
    TFuncoesTela::CentralizarForm(dialogo);
    dialogoModal::executar(*dialogo);
    if (!dialogo)
        return {};
    const QString resultado = dialogo->Motor().RotaFiltro();
    dialogo->deleteLater();
    return resultado;
}

void TFFiltraVendedor::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

// --- IVisaoFiltraVendedor

void TFFiltraVendedor::DefinirRotas(const QList<QPair<QString, QString>>& Rotas)
{
    ajustando_ = true;
    rotas_->clear();
    for (const auto& [codigo, nome] : Rotas)
        rotas_->addItem(nome, codigo);
    rotas_->setCurrentIndex(-1);
    ajustando_ = false;
}

QString TFFiltraVendedor::ChaveRota() const
{
    return rotas_->currentIndex() < 0 ? QString() : rotas_->currentData().toString();
}

void TFFiltraVendedor::DefinirChaveRota(const QString& CodRota)
{
    rotas_->setCurrentIndex(CodRota.isEmpty() ? -1 : rotas_->findData(CodRota));
}

void TFFiltraVendedor::AbrirListaRotas()
{
    rotas_->showPopup();
}

void TFFiltraVendedor::FocarProximo()
{
    FocaProximo(true);
}

void TFFiltraVendedor::Fechar()
{
    TFrmBasico::Fechar();
}
