// The branch register's accountant (tab "Dados do contador"), the fiscal
// alerts sent to the accountant's e-mail, and the treasury ledger account.

#include "access/filiais/screens/cad_fili.h"

#include "core/funcoes/excecao.h"
#include "core/interface/escolha_conta_contabil.h"
#include "core/funcoes/message_util.h"
#include "core/screens/funcoes_tela.h"
#include "core/texto/rotinas_texto.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Builds the accountant's city list, the fiscal alert button and the treasury account row around
// edits that must already exist, then answers their events. The code edits hold the values; the
// city list and the account description only mirror them, refreshed from the edits' change
// signals. Typing a state refills the city list from bo_, and the field checks go through checa to
// TChecagensFilial. The handlers for the state, the account code and the alert button catch
// exceptions themselves, so that none escapes into Qt's event loop.
const Registro<TCadFili::ConfiguracaoAlertaFiscal>::Valor& configuracaoAlertaFiscalFilial()
{
    return Registro<TCadFili::ConfiguracaoAlertaFiscal>::atual();
}

}  // namespace

void TCadFili::criarControlesContador()
{
    for (QLineEdit* e : {CpfContador, CnpjContador, EnderecoContador, NumEndContador, ComplEndContador,
                         BairroContador, UFContador, edSequencialCRC, edCRC})
        TFuncoesTela::ManterMaiusculas(e);
    // With this mask text() keeps the dash even when nothing is typed, so an empty postal code
    // reads "-" and not an empty string; the date mask below likewise leaves its slashes.
    CepContador->setInputMask(QStringLiteral("99999-999;_"));
    edValidadeCRC->setInputMask(QStringLiteral("99/99/9999;_"));
    for (QLineEdit* e : {FoneContador, FaxContador})
        e->setMaxLength(14);

    auto* ft = qobject_cast<QFormLayout*>(tbDadosContador->layout());
    MostraCidadeContador = new QComboBox(tbDadosContador);
    MostraCidadeContador->setObjectName(QStringLiteral("MostraCidadeContador"));
    MostraCidadeContador->installEventFilter(this);
    auto* linhaCidade = new QHBoxLayout;
    linhaCidade->addWidget(CodCidadeContador);
    linhaCidade->addWidget(MostraCidadeContador, 1);
    int linhaEstado = 0;
    QFormLayout::ItemRole papel;
    // UFContador's row is looked up so that the city row lands right under the state. A widget not
    // found in the layout gives row -1, which would put the city at the top.
    ft->getWidgetPosition(UFContador, &linhaEstado, &papel);
    ft->insertRow(linhaEstado + 1, QStringLiteral("Cidade"), linhaCidade);
    // textChanged also fires when code fills the field, so showing a branch loads the cities of
    // its state as typing does.
    connect(UFContador, &QLineEdit::textChanged, this, [this] {
        try {
            carregaCidadesContador();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(MensagemDe(e));
        }
    });
    // A code that isn't in the list gives index -1 and leaves the list blank, with the typed code
    // untouched. Setting the index does not emit activated, so the two handlers cannot call each
    // other in a loop.
    connect(CodCidadeContador, &QLineEdit::textChanged, this, [this](const QString& t) {
        MostraCidadeContador->setCurrentIndex(MostraCidadeContador->findData(t.trimmed()));
    });
    // Only a choice made by the user arrives here. The focus moves on unless the last key was Esc
    // or Enter.
    connect(MostraCidadeContador, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        CodCidadeContador->setText(MostraCidadeContador->itemData(i).toString());
        if (!UltimaTeclaEsc() && !UltimaTeclaEnter())
            FocaProximo(true);
    });

    auto* alerta = new QGroupBox(QStringLiteral(" Alerta de emissão de documento fiscal "), tbDadosContador);
    alerta->setObjectName(QStringLiteral("gbAlertaFiscal"));
    btnConfigAlertaFiscal = new QPushButton(QStringLiteral("Configuração"), alerta);
    btnConfigAlertaFiscal->setObjectName(QStringLiteral("btnConfigAlertaFiscal"));
    btnConfigAlertaFiscal->setAutoDefault(false);
    (new QHBoxLayout(alerta))->addWidget(btnConfigAlertaFiscal);
    ft->addRow(alerta);
    connect(btnConfigAlertaFiscal, &QPushButton::clicked, this, [this] {
        try {
            btnConfigAlertaFiscalClick();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(MensagemDe(e));
        }
    });

    // "Complemento": the treasury account with its description.
    MostraCtaCtb = new QLineEdit(TbComplemento);
    MostraCtaCtb->setObjectName(QStringLiteral("MostraCtaCtb"));
    MostraCtaCtb->setReadOnly(true);
    MostraCtaCtb->setToolTip(QStringLiteral("Duplo clique para escolher a conta"));
    MostraCtaCtb->installEventFilter(this);
    auto* linhaConta = new QHBoxLayout;
    linhaConta->addWidget(CtaCtb);
    linhaConta->addWidget(MostraCtaCtb, 1);
    qobject_cast<QFormLayout*>(TbComplemento->layout())
        ->addRow(QStringLiteral("Conta contábil ref. tesouraria"), linhaConta);
    // While the description has the focus, the code is being set by EscolheContaTesouraria, which
    // refreshes the description itself afterwards.
    connect(CtaCtb, &QLineEdit::textChanged, this, [this] {
        if (MostraCtaCtb->hasFocus())
            return;
        try {
            mostraDescricaoConta();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(MensagemDe(e));
        }
    });
}

// The code is read first and looked up again after the refill, so a city of the new state stays
// selected. A code from another state stays in its edit with nothing selected in the list; an
// empty state leaves the list empty.
void TCadFili::carregaCidadesContador()
{
    const QString codigo = CodCidadeContador->text().trimmed();
    MostraCidadeContador->clear();
    const QString uf = UFContador->text().trimmed();
    if (!uf.isEmpty()) {
        for (const auto& [cod, nome] : bo_->CidadesDoEstado(uf))
            MostraCidadeContador->addItem(nome, cod);
    }
    MostraCidadeContador->setCurrentIndex(MostraCidadeContador->findData(codigo));
}

// An account with no description found clears the text, so the previous account's description does
// not linger.
void TCadFili::mostraDescricaoConta()
{
    MostraCtaCtb->setText(checagens_->DescricaoConta(CtaCtb->text()).value_or(QString()));
}

// Answers true when it used up the Esc, and false with the list closed, so that the caller can
// give the key its usual meaning.
bool TCadFili::fechaListaCidadeContador()
{
    if (!MostraCidadeContador->view()->isVisible())
        return false;
    // Esc on the open list drops the accountant's city and keeps the operation.
    MostraCidadeContador->hidePopup();
    CodCidadeContador->clear();
    TFuncoesTela::MostrarPagina(CodCidadeContador);
    CodCidadeContador->setFocus();
    return true;
}

bool TCadFili::FValidaUFContador()
{
    return checa(&TChecagensFilial::FValidaUFContador);
}

bool TCadFili::FValidaCidadeContador()
{
    return checa(&TChecagensFilial::FValidaCidadeContador);
}

bool TCadFili::FValidaEmailContador()
{
    return checa(&TChecagensFilial::FValidaEmailContador);
}

bool TCadFili::FValidaCpfContador()
{
    return checa(&TChecagensFilial::FValidaCpfContador);
}

bool TCadFili::FValidaCnpjContador()
{
    return checa(&TChecagensFilial::FValidaCnpjContador);
}

bool TCadFili::FValidaValidadeCRC()
{
    return checa(&TChecagensFilial::FValidaValidadeCRC);
}

bool TCadFili::FValidaContaTesouraria()
{
    return checa(&TChecagensFilial::FValidaContaTesouraria);
}

// The rule runs first, whatever key led here; the list then drops down only after Enter with no
// city code typed.
void TCadFili::MostraCidadeContadorEnter()
{
    // The accountant's city list opens only once the branch's own state
    // on "Dados Gerais" is known.
    if (checa(&TChecagensFilial::MostraCidadeContadorEnter) && UltimaTeclaEnter() &&
        CodCidadeContador->text().trimmed().isEmpty())
        MostraCidadeContador->showPopup();
}

void TCadFili::MostraCtaCtbEnter()
{
    if (UltimaTeclaEnter() && CtaCtb->text().trimmed().isEmpty())
        EscolheContaTesouraria();
}

// The choice comes back in the same structure that carries the branch. An empty ContaAnal means
// nothing was chosen and keeps the current account. The field receives ContaRedu, not ContaAnal.
void TCadFili::EscolheContaTesouraria()
{
    TEscolhaContaContabil escolha;
    escolha.CodEmpresa = CodEmpresa->text().trimmed();
    escolha.Ordem = 2;
    IEscolhaContaContabil::EscolheRegistrada(escolha);
    if (escolha.ContaAnal.isEmpty())
        return;
    CtaCtb->setText(QString::number(escolha.ContaRedu));
    mostraDescricaoConta();
}

// The registration is looked up at each click. The exception for an empty one is shown as an alert
// by the click handler.
void TCadFili::btnConfigAlertaFiscalClick()
{
    if (!configuracaoAlertaFiscalFilial())
        throw Exception(QStringLiteral("Rotina não implementada!"));
    configuracaoAlertaFiscalFilial()(CodEmpresa->text().trimmed());
}

// Answers whether to go on. The question appears only when the rule finds it applies; a refusal
// leads to the e-mail field and answers false.
bool TCadFili::FConfirmaSemEmailContador()
{
    if (!checagens_->FPerguntaSemEmailContador(LeCampos()))
        return true;
    if (TMessageUtil::Perguntar(
            QStringLiteral("Atenção: \r\rO e-mail do contador não foi informado e existem configurações de \renvio "
                           "de e-mail de alerta para geração de documento fiscal. \rNesta condição, ao gerar o "
                           "arquivo Sintegra o e-mail não será enviado.\r\rDeseja prosseguir?")))
        return true;
    // The page comes to the front first, because a field on a hidden page cannot take the focus.
    TFuncoesTela::MostrarPagina(EMailContador);
    EMailContador->setFocus();
    return false;
}
