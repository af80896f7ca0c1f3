/*
 * Lets the user edit one branch's fiscal alert settings in a modal dialog and saves them through
 * regrasAlertaFiscal. Exibir is the way in: it calls Carregar, which keeps the branch code and
 * fills the fields, and then runs the dialog until it closes. Edits stay on the screen and in
 * email_ until btnOkClick checks them and writes everything in one go. configuracao_ holds the
 * stored row, which the month check needs, and atualizando_ mutes the user list's slots while code
 * changes the ticks.
 */
#include "registers/taxes/screens/config_alerta_documento_fiscal.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/relogio.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_child_basico.h"
#include "registers/taxes/regras_alerta_documento_fiscal.h"
#include "rotinas/screens/enviar_email.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Sets the cell width of the user list: 640 / 4 - 4 gives cells 156 pixels wide.
constexpr int kColunasUsuarios = 4;

}  // namespace

TfrmConfigAlertaDocumentoFiscal::TfrmConfigAlertaDocumentoFiscal(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(u"frmConfigAlertaDocumentoFiscal"_s);
    setWindowTitle(u"Configuração de Alerta de Documento Fiscal"_s);
    auto* geral = new QVBoxLayout(this);

    chkAlertaSintegra = new QCheckBox(u"Habilitar alerta para geração do Sintegra"_s, this);
    chkAlertaSintegra->setObjectName(u"chkAlertaSintegra"_s);
    geral->addWidget(chkAlertaSintegra);

    auto* campos = new QFormLayout;
    edtMesAno = new QLineEdit(this);
    edtMesAno->setObjectName(u"edtMesAno"_s);
    // The blank after the semicolon is the filler, so displayText() returns unfilled places as
    // spaces (seven characters in all), while text() drops them.
    edtMesAno->setInputMask(u"99/9999; "_s);
    edtMesAno->setMaximumWidth(90);
    campos->addRow(u"Mês/Ano inicial do arquivo a ser alertado"_s, edtMesAno);
    edtDia = new QLineEdit(this);
    edtDia->setObjectName(u"edtDia"_s);
    edtDia->setMaxLength(2);
    // Together with the length of 2 this admits an empty text or 0 to 99; whether the day is
    // acceptable is left to ValidaDia.
    edtDia->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), edtDia));
    edtDia->setMaximumWidth(40);
    campos->addRow(u"Dia para o início do alerta"_s, edtDia);
    geral->addLayout(campos);

    auto* caixa = new QGroupBox(this);
    auto* layoutCaixa = new QVBoxLayout(caixa);
    chkUsuarios = new QCheckBox(u" Usuários a serem alertados "_s, caixa);
    chkUsuarios->setObjectName(u"chkUsuarios"_s);
    layoutCaixa->addWidget(chkUsuarios);
    clbUsuarios = new QListWidget(caixa);
    clbUsuarios->setObjectName(u"clbUsuarios"_s);
    // Four columns of names, filled along each row.
    clbUsuarios->setFlow(QListView::LeftToRight);
    clbUsuarios->setWrapping(true);
    clbUsuarios->setResizeMode(QListView::Adjust);
    clbUsuarios->setUniformItemSizes(true);
    clbUsuarios->setGridSize(QSize(640 / kColunasUsuarios - 4, 22));
    clbUsuarios->setMinimumHeight(200);
    layoutCaixa->addWidget(clbUsuarios);
    geral->addWidget(caixa, 1);

    auto* linhaEmail = new QHBoxLayout;
    btnConfigurarEmail = new QPushButton(u"Configurar envio e-mail"_s, this);
    btnConfigurarEmail->setObjectName(u"btnConfigurarEmail"_s);
    btnInfoEmail = new QPushButton(u"?"_s, this);
    btnInfoEmail->setObjectName(u"btnInfoEmail"_s);
    btnInfoEmail->setMaximumWidth(30);
    linhaEmail->addWidget(btnConfigurarEmail);
    linhaEmail->addWidget(btnInfoEmail);
    linhaEmail->addStretch(1);
    geral->addLayout(linhaEmail);

    auto* botoes = new QHBoxLayout;
    btnOk = new QPushButton(u"&Ok"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnLimpar = new QPushButton(u"&Limpar"_s, this);
    btnLimpar->setObjectName(u"btnLimpar"_s);
    btnSair = new QPushButton(u"&Sair"_s, this);
    btnSair->setObjectName(u"btnSair"_s);
    botoes->addStretch(1);
    for (QPushButton* b : {btnOk, btnLimpar, btnSair}) {
        botoes->addWidget(b);
    }
    geral->addLayout(botoes);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a field would then
    // press one of them instead of just checking the field in TeclaEnter.
    for (QPushButton* b : {btnConfigurarEmail, btnInfoEmail, btnOk, btnLimpar, btnSair})
        b->setAutoDefault(false);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(u"StatusBar"_s);
    StatusBar->setSizeGripEnabled(false);
    StatusBar->showMessage(u"Configuração"_s);
    geral->addWidget(StatusBar);
    resize(680, 460);

    // Wraps a button's method so that an exception from the rules or the database ends in a
    // message. Qt does not support exceptions leaving a slot, so a new button whose method can
    // throw should be connected through this too.
    const auto protegido = [this](auto Acao) {
        return [this, Acao] {
            try {
                (this->*Acao)();
            } catch (const std::exception& e) {
                TMessageUtil::MostrarErro(MensagemDe(e));
            }
        };
    };
    connect(btnOk, &QPushButton::clicked, this, protegido(&TfrmConfigAlertaDocumentoFiscal::btnOkClick));
    connect(btnLimpar, &QPushButton::clicked, this, protegido(&TfrmConfigAlertaDocumentoFiscal::btnLimparClick));
    connect(btnConfigurarEmail, &QPushButton::clicked, this,
            protegido(&TfrmConfigAlertaDocumentoFiscal::btnConfigurarEmailClick));
    connect(btnInfoEmail, &QPushButton::clicked, this, protegido(&TfrmConfigAlertaDocumentoFiscal::btnInfoEmailClick));
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    // clicked answers the user and not setChecked(), so the box can be updated from the list
    // without ticking or clearing every user in return.
    connect(chkUsuarios, &QCheckBox::clicked, this, [this] { chkUsuariosClick(); });
    // itemChanged is also emitted when code sets a tick, which is why usuarioMarcado and each loop
    // over the items depend on atualizando_.
    connect(clbUsuarios, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) { usuarioMarcado(i); });
}

TfrmConfigAlertaDocumentoFiscal::~TfrmConfigAlertaDocumentoFiscal() = default;

void TfrmConfigAlertaDocumentoFiscal::Exibir(const QString& CodEmpresa)
{
    TfrmConfigAlertaDocumentoFiscal dialogo;
    // The dialog lives on the stack, so Qt must not delete it when it closes.
    dialogo.setAttribute(Qt::WA_DeleteOnClose, false);
    dialogo.Carregar(CodEmpresa);
    dialogoModal::executar(dialogo);
}

// Must run before the dialog is used, since btnOkClick saves under the branch kept here. With no
// stored configuration the fields and email_ keep the values they had, which in a new dialog are
// empty.
void TfrmConfigAlertaDocumentoFiscal::Carregar(const QString& CodEmpresa)
{
    codEmpresa_ = CodEmpresa;
    regrasAlertaFiscal::TAlertaCarregado carregado = regrasAlertaFiscal::Carrega(CodEmpresa);
    configuracao_ = std::move(carregado.Configuracao);
    usuariosAlertados_ = carregado.UsuariosAlertados;

    // Setting each item's tick emits itemChanged; without the flag the "all users" box would be
    // worked out again for every name while the list is half filled.
    atualizando_ = true;
    clbUsuarios->clear();
    for (const QString& nome : carregado.UsuariosAtivos) {
        auto* item = new QListWidgetItem(nome, clbUsuarios);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A stored user who is no longer listed is left out.
        item->setCheckState(usuariosAlertados_.contains(nome) ? Qt::Checked : Qt::Unchecked);
    }
    if (configuracao_) {
        chkAlertaSintegra->setChecked(configuracao_->GetAlertaSintegra() == 1);
        edtMesAno->setText(configuracao_->GetMesAnoInicioAlerta());
        // A stored day of 0 means none was given and shows as an empty field; 5 shows as "5".
        edtDia->setText(configuracao_->GetDiaInicioAlerta() ? QString::number(configuracao_->GetDiaInicioAlerta())
                                                            : QString());
        email_ = regrasAlertaFiscal::EmailDaConfiguracao(*configuracao_);
    }
    // Worked out once the list is complete, because it depends on every item's tick.
    chkUsuarios->setChecked(todosMarcados());
    atualizando_ = false;
}

// Checks the month on the screen, puts back the text the rule returns, even when it refuses it,
// and moves the focus to the field after a refusal.
bool TfrmConfigAlertaDocumentoFiscal::ValidaMesAno()
{
    // A row counts as stored when its id is above zero; its month then goes along to the rule,
    // otherwise an empty text does.
    const bool armazenada = configuracao_ && configuracao_->GetId() > 0;
    const auto r = regrasAlertaFiscal::ValidaMesAno(edtMesAno->displayText(), regrasAlertaFiscal::AnoBase(), relogio::hoje(), armazenada,
                                                    armazenada ? configuracao_->GetMesAnoInicioAlerta() : QString());
    edtMesAno->setText(r.Texto);
    if (!r.Ok) {
        TMessageUtil::MostrarAlerta(r.Mensagem);
        edtMesAno->setFocus();
    }
    return r.Ok;
}

// The rule also takes the alert's tick and the month, so the month field should hold its checked
// text before this runs.
bool TfrmConfigAlertaDocumentoFiscal::ValidaDia()
{
    const auto r = regrasAlertaFiscal::ValidaDia(edtDia->text(), chkAlertaSintegra->isChecked(), edtMesAno->text());
    edtDia->setText(r.Texto);
    if (!r.Ok) {
        TMessageUtil::MostrarAlerta(r.Mensagem);
        edtDia->setFocus();
    }
    return r.Ok;
}

void TfrmConfigAlertaDocumentoFiscal::btnOkClick()
{
    // The month, the day and the need for at least one user are enforced with the alert on. With
    // it off, the fields are passed on as they stand.
    if (chkAlertaSintegra->isChecked()) {
        // The month goes first because the day's check reads it, and the short circuit keeps a
        // refused month from raising a second message about the day.
        if (!ValidaMesAno() || !ValidaDia())
            return;
        if (marcados().isEmpty()) {
            TMessageUtil::MostrarAlerta(u"Informe o(s) usuário(s) a ser(em) alertado(s)."_s);
            clbUsuarios->setFocus();
            return;
        }
    }
    regrasAlertaFiscal::TDadosAlerta dados;
    dados.CodEmpresa = codEmpresa_;
    dados.Ativo = chkAlertaSintegra->isChecked();
    dados.MesAno = edtMesAno->displayText();
    dados.Dia = edtDia->text();
    // Tells the rules whether Email was filled in; without an account it keeps its default value.
    dados.TemEmail = email_.has_value();
    if (email_)
        dados.Email = *email_;
    dados.Usuarios = marcados();
    // The saved row is the one the month check compares with from now on.
    configuracao_ = regrasAlertaFiscal::Grava(dados);
    usuariosAlertados_ = dados.Usuarios;
    TMessageUtil::MostrarInformacao(u"Configurações de alerta fiscal gravados com sucesso."_s);
}

// Empties the screen and nothing more: the stored row stays as it is until Ok, and the e-mail
// account in email_ is kept.
void TfrmConfigAlertaDocumentoFiscal::btnLimparClick()
{
    chkAlertaSintegra->setChecked(false);
    edtMesAno->clear();
    edtDia->clear();
    // Keeps usuarioMarcado from running once for each item cleared below.
    atualizando_ = true;
    chkUsuarios->setChecked(false);
    for (int i = 0; i < clbUsuarios->count(); ++i)
        clbUsuarios->item(i)->setCheckState(Qt::Unchecked);
    atualizando_ = false;
}

void TfrmConfigAlertaDocumentoFiscal::btnConfigurarEmailClick()
{
    // The account dialog works on a copy, so cancelling it leaves email_ untouched. A confirmed
    // account is still only in memory until Ok saves it.
    TConfigEmail conta = email_.value_or(TConfigEmail{});
    if (TfEnviarEmail::ConfigurarConta(conta))
        email_ = conta;
}

void TfrmConfigAlertaDocumentoFiscal::btnInfoEmailClick()
{
    TMessageUtil::MostrarInformacao(
        u"Ao \"Configurar envio de e-mail\", será solicitado o envio após a \r"
        u"geração do arquivo Sintegra, caso o cadastro do contador possua \r"
        u"o e-mail devidamente informado."_s);
}

// Gives every user the state of the box above the list. The flag holds back usuarioMarcado, which
// would otherwise set the box again from a half-changed list.
void TfrmConfigAlertaDocumentoFiscal::chkUsuariosClick()
{
    if (atualizando_)
        return;
    atualizando_ = true;
    const Qt::CheckState estado = chkUsuarios->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < clbUsuarios->count(); ++i)
        clbUsuarios->item(i)->setCheckState(estado);
    atualizando_ = false;
}

// Makes the box follow the list: with three users and two ticked it is off, and ticking the third
// turns it on.
void TfrmConfigAlertaDocumentoFiscal::usuarioMarcado(QListWidgetItem*)
{
    if (atualizando_)
        return;
    atualizando_ = true;
    chkUsuarios->setChecked(todosMarcados());
    atualizando_ = false;
}

// An empty list answers false, so the box stays off when there are no users to tick.
bool TfrmConfigAlertaDocumentoFiscal::todosMarcados() const
{
    for (int i = 0; i < clbUsuarios->count(); ++i) {
        if (clbUsuarios->item(i)->checkState() != Qt::Checked)
            return false;
    }
    return clbUsuarios->count() > 0;
}

// The item's text is the user name itself, so these names, in list order, are what is saved and
// what Carregar matches against.
QStringList TfrmConfigAlertaDocumentoFiscal::marcados() const
{
    QStringList nomes;
    for (int i = 0; i < clbUsuarios->count(); ++i) {
        if (clbUsuarios->item(i)->checkState() == Qt::Checked)
            nomes << clbUsuarios->item(i)->text();
    }
    return nomes;
}

bool TfrmConfigAlertaDocumentoFiscal::TeclaEnter(int& Tecla)
{
    // Leaving a field with Enter checks it; a refused value keeps the focus.
    QWidget* foco = focusWidget();
    // Just the field holding the focus is checked, and the base class's handling of Enter is
    // skipped when its value is refused.
    if ((foco == edtMesAno && !ValidaMesAno()) || (foco == edtDia && !ValidaDia())) {
        Tecla = 0;
        return false;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

// Esc asks before leaving; the key is zeroed and reported as handled whether the answer is yes or
// no.
bool TfrmConfigAlertaDocumentoFiscal::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    if (TMessageUtil::Confirmar(u"Deseja sair da rotina?"_s))
        reject();
    return true;
}

void TfrmConfigAlertaDocumentoFiscal::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // The first time, in the middle of the main window's client area below its tool bar.
    if (!posicionado_) {
        // Set once, so a dialog shown again stays where the user moved it.
        posicionado_ = true;
        // With no main area or no main window around it, the dialog keeps the position Qt gave it.
        if (QMdiArea* area = TFrmChildBasico::AreaPrincipal())
            if (auto* principal = qobject_cast<QMainWindow*>(area->window()))
                move(principal->mapToGlobal(TFrmChildBasico::PosicaoNaJanela(*principal, size())));
    }
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}
