#include "registers/partners/screens/network_marketing.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/num_edit.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// The level edits take digits, the comma, Backspace and Enter only.
class TNumEditNiveisComissao : public TNumEdit {
public:
    using TNumEdit::TNumEdit;

protected:
    void keyPressEvent(QKeyEvent* Evento) override
    {
        const QString texto = Evento->text();
        if (!texto.isEmpty() && (texto.at(0) == u'-' || texto.at(0) == u'.')) {
            Evento->accept();
            return;
        }
        TNumEdit::keyPressEvent(Evento);
    }
};

constexpr int kLarguraNiveisComissao = 226;

}  // namespace

TFNetworkMarketing::TFNetworkMarketing(QWidget* Dono, TCustomConnection* Conexao)
    : TFrmBasico(Dono), TVisaoPorControles<IVisaoNiveisComissao>(controles_, *this)
{
    setObjectName(u"FNetworkMarketing"_s);
    setWindowTitle(u"Comissões"_s);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    painel_ = new QFrame(this);
    painel_->setObjectName(u"pnlNiveis"_s);
    painel_->setFrameShape(QFrame::StyledPanel);
    painel_->setGeometry(4, 4, kLarguraNiveisComissao - 8, 28);
    controles_.Registrar(painel_);
    auto* tituloValor = new QLabel(u"R$"_s, painel_);
    tituloValor->setGeometry(57, 4, 77, 18);
    tituloValor->setAlignment(Qt::AlignCenter);
    auto* tituloPercentual = new QLabel(u"%"_s, painel_);
    tituloPercentual->setGeometry(137, 4, 77, 18);
    tituloPercentual->setAlignment(Qt::AlignCenter);

    botoes_ = new QWidget(this);
    auto* ok = new QPushButton(u"&Ok"_s, botoes_);
    ok->setObjectName(u"btnOk"_s);
    ok->setGeometry(kLarguraNiveisComissao - 170, 8, 80, 26);
    controles_.Registrar(ok);
    auto* cancelar = new QPushButton(u"&Cancelar"_s, botoes_);
    cancelar->setObjectName(u"btnCancelar"_s);
    cancelar->setGeometry(kLarguraNiveisComissao - 86, 8, 80, 26);
    controles_.Registrar(cancelar);

    motor_ = std::make_unique<TNiveisComissao>(*this, Conexao ? Conexao : ConexaoPrincipal());
    connect(ok, &QPushButton::clicked, this, [this] { protegido([this] { motor_->btnOkClick(); }); });
    connect(cancelar, &QPushButton::clicked, this, [this] { protegido([this] { motor_->btnCancelarClick(); }); });
    MontarNiveis(0);
}

TFNetworkMarketing::~TFNetworkMarketing() = default;

void TFNetworkMarketing::Executa(int Niveis, const QString& CodVendedor)
{
    protegido([&] { motor_->Executa(Niveis, CodVendedor); });
    TFuncoesTela::CentralizarForm(this);
    dialogoModal::executar(*this);
}

void TFNetworkMarketing::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    if (!Evento->spontaneous())
        TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

void TFNetworkMarketing::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

// --- IVisaoNiveisComissao

void TFNetworkMarketing::MontarNiveis(int Niveis)
{
    qDeleteAll(linhas_);
    linhas_.clear();
    QWidget* anterior = nullptr;
    for (int i = 1; i <= Niveis; ++i) {
        auto* rotulo = new QLabel(u"Nível "_s + QString::number(i).rightJustified(2, u'0'), painel_);
        rotulo->setObjectName(TNiveisComissao::NomeNivel(u"Nivel"_s, i));
        rotulo->setGeometry(7, i * 25 + 5, 48, 18);
        controles_.Registrar(rotulo);
        linhas_ << rotulo;
        for (const QString& prefixo : {u"Valor"_s, u"Percentual"_s}) {
            auto* edit = new TNumEditNiveisComissao(painel_);
            const QString nome = TNiveisComissao::NomeNivel(prefixo, i);
            edit->setObjectName(nome);
            edit->SetDecimals(2);
            edit->setGeometry(prefixo == u"Valor"_s ? 57 : 137, i * 25, 77, 22);
            edit->SetValue(0);
            controles_.Registrar(edit);
            linhas_ << edit;
            const bool valor = prefixo == u"Valor"_s;
            connect(edit, &QLineEdit::textChanged, this, [this, nome, valor] {
                protegido([&] { valor ? motor_->ValorChange(nome) : motor_->PercentualChange(nome); });
            });
            edit->show();
            if (anterior)
                setTabOrder(anterior, edit);
            anterior = edit;
        }
        rotulo->show();
    }
    if (anterior)
        setTabOrder(anterior, controles_.Controle(u"btnOk"_s));
    setTabOrder(controles_.Controle(u"btnOk"_s), controles_.Controle(u"btnCancelar"_s));
    painel_->setFixedHeight(Niveis * 25 + 28);
    botoes_->setGeometry(0, Niveis * 25 + 32, kLarguraNiveisComissao, 61);
    setFixedSize(kLarguraNiveisComissao, Niveis * 25 + 93);
    if (Niveis > 0)
        controles_.Controle(TNiveisComissao::NomeNivel(u"Valor"_s, 1))->setFocus();
}

double TFNetworkMarketing::Numero(const QString& Controle) const
{
    return static_cast<const TNumEdit*>(controles_.Controle(Controle))->Value();
}

void TFNetworkMarketing::DefinirNumero(const QString& Controle, double Valor)
{
    auto* edit = qobject_cast<TNumEdit*>(controles_.Controle(Controle));
    if (edit)
        edit->SetValue(Valor);
}

void TFNetworkMarketing::Fechar()
{
    TFrmBasico::Fechar();
}
