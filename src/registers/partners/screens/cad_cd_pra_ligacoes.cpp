// Where the payment terms register's window makes its engine and topics and
// hands the engine the events of its buttons and fields: the modes, OK,
// Cancel and Sair, the exits of the code, the description and the schedule,
// the clicks of the sale type, the convênio box and the schedule's form, the
// installment count's key filter, and the window's creation, showing and
// closing.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/radio_group.h"
#include "registers/partners/screens/cad_cd_pra.h"
#include "shell/menu/screens/menu_itens.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

using namespace Qt::Literals::StringLiterals;

namespace {

// The engine's exits of the schedule's single fields, by control.
const QPair<const char*, void (TMotorCadCdPra::*)()> kSaidasLigacoesCdPra[] = {
    {"CodPrazo", &TMotorCadCdPra::CodPrazoExit},
    {"Descricao", &TMotorCadCdPra::DescricaoExit},
    {"NumDiaVencer", &TMotorCadCdPra::NumDiaVencerExit},
    {"Carencia", &TMotorCadCdPra::CarenciaExit},
    {"NumParcelas", &TMotorCadCdPra::NumParcelasExit},
    {"edtInterParcelas", &TMotorCadCdPra::edtInterParcelasExit},
};

// The number after a prefix ("Prazo7" -> 7), 0 when the name is not one of
// the twelve.
int parLigacoesCdPra(const QString& Nome, QLatin1StringView Prefixo)
{
    if (!Nome.startsWith(Prefixo))
        return 0;
    bool ok = false;
    const int n = Nome.mid(Prefixo.size()).toInt(&ok);
    return ok && n >= 1 && n <= 12 ? n : 0;
}

}  // namespace

TLigacoesCadCdPra::TLigacoesCadCdPra(IVisaoCadCdPra& Visao, TSQLConnection* Conexao)
    : Motor(Visao, Conexao, Integracao, Pesquisa),
      Integracao(Motor, Visao, Motor.Estado(), Conexao),
      Pesquisa(Motor, Visao, Motor.Estado(), Integracao, Conexao)
{
}

TCadCdPra* TCadCdPra::Criar(QWidget* Pai)
{
    auto* tela = new TCadCdPra(Pai);
    tela->ligacoes_ = std::make_unique<TLigacoesCadCdPra>(*tela, ConexaoPrincipal());
    tela->motor_ = &tela->ligacoes_->Motor;
    tela->LigarTopicos(&tela->ligacoes_->Integracao, &tela->ligacoes_->Pesquisa);
    tela->protegido([tela] { tela->motor_->FormCreate(); });
    return tela;
}

void TCadCdPra::Registrar()
{
    // The main window keeps one window of the name: a second opening brings
    // the open one forward.
    RegistrarTelaForm(QString::fromLatin1(kNomeForm), [] { return TCadCdPra::Criar(); });
}

void TCadCdPra::ligarMotor()
{
    const auto botao = [this](const char* Nome, void (TMotorCadCdPra::*Passo)()) {
        connect(static_cast<QPushButton*>(controles_.Controle(QString::fromLatin1(Nome))), &QPushButton::clicked,
                this, [this, Passo] {
                    if (motor_)
                        protegido([this, Passo] { (motor_->*Passo)(); });
                });
    };
    botao("BtInc", &TMotorCadCdPra::BtIncClick);
    botao("BtAlt", &TMotorCadCdPra::BtAltClick);
    botao("BtExc", &TMotorCadCdPra::BtExcClick);
    botao("BtCons", &TMotorCadCdPra::BtConsClick);
    botao("BtOk", &TMotorCadCdPra::BtOkClick);
    botao("BtCancelar", &TMotorCadCdPra::BtCancelarClick);
    botao("BtSair", &TMotorCadCdPra::BtSairClick);

    // The user's clicks only: the groups set by the engine while it shows a
    // row run nothing.
    const auto grupo = [this](const char* Nome, void (TMotorCadCdPra::*Passo)()) {
        auto* g = static_cast<TRadioGroup*>(controles_.Controle(QString::fromLatin1(Nome)));
        for (int i = 0; i < g->Count(); ++i)
            connect(g->Botao(i), &QAbstractButton::clicked, this, [this, Passo] {
                if (motor_)
                    protegido([this, Passo] { (motor_->*Passo)(); });
            });
    };
    grupo("TipoVenda", &TMotorCadCdPra::TipoVendaClick);
    grupo("rgCondicao", &TMotorCadCdPra::rgCondicaoClick);
    connect(static_cast<QCheckBox*>(controles_.Controle(u"cbUtilizaConvenio"_s)), &QCheckBox::clicked, this, [this] {
        if (motor_)
            protegido([this] { motor_->cbUtilizaConvenioClick(); });
    });
}

void TCadCdPra::saidaMotor(const QString& Antes)
{
    if (!motor_ || Antes.isEmpty())
        return;
    for (const auto& [nome, passo] : kSaidasLigacoesCdPra)
        if (Antes == QLatin1StringView(nome)) {
            (motor_->*passo)();
            return;
        }
    if (const int n = parLigacoesCdPra(Antes, "Prazo"_L1))
        motor_->PrazoExit(n);
    else if (const int p = parLigacoesCdPra(Antes, "Percent"_L1))
        motor_->PercentExit(p);
}

bool TCadCdPra::teclaMotor(QObject* Objeto, QKeyEvent* Tecla)
{
    // The minus sign typed into the installment count or its interval is
    // dropped.
    if (!motor_ || Tecla->text().isEmpty())
        return false;
    if (Objeto != controles_.Controle(u"NumParcelas"_s) && Objeto != controles_.Controle(u"edtInterParcelas"_s))
        return false;
    bool descarta = false;
    protegido([&] { descarta = motor_->NumParcelasKeyPress(Tecla->text().at(0)); });
    return descarta;
}

void TCadCdPra::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    // Once, when the window first appears; a restore from minimised leaves
    // the mode as it was.
    if (motor_ && !mostrado_) {
        mostrado_ = true;
        protegido([this] { motor_->FormShow(); });
    }
}

void TCadCdPra::closeEvent(QCloseEvent* Evento)
{
    if (motor_)
        protegido([this] { motor_->FormClose(); });
    TFrmChildBasico::closeEvent(Evento);
}
