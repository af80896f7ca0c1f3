// The branch register's accountant (tab "Dados do contador"), the fiscal
// alerts sent to the accountant's e-mail, and the treasury ledger account.

#include "access/screens/cad_fili.h"

#include "access/dados_fiscais_filial_dao.h"
#include "core/conexao/db_movanta.h"
#include "core/datas/rotinas_data.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/interface/escolha_conta_contabil.h"
#include "core/interface/message_util.h"
#include "core/screens/funcoes_tela.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "core/validacoes/validacoes.h"
#include "refdata/config_alerta_fiscal_controller.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Holds the one routine shared by all instances of the form. Being a static inside the function,
// it is built on first use, so registration at start-up does not depend on the order in which
// other statics are initialised. It stays empty until something is registered.
TCadFili::ConfiguracaoAlertaFiscal& configuracaoAlertaFiscalFilial()
{
    static TCadFili::ConfiguracaoAlertaFiscal funcao;
    return funcao;
}

// The CRC validity's mask holds nothing but its separators and blanks.
bool validadeCrcEmBranco(const QString& Texto)
{
    QString t = Texto;
    t.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
    return t.trimmed().isEmpty();
}

}  // namespace

void TCadFili::DefinirConfiguracaoAlertaFiscal(ConfiguracaoAlertaFiscal Funcao)
{
    configuracaoAlertaFiscalFilial() = std::move(Funcao);
}

// Needs the line edits and both tab pages to exist already, each page with a QFormLayout: the
// casts below are used without a null check. It adds the city list, the alert button and the
// account description, and connects them to the fields they follow.
void TCadFili::criarControlesContador()
{
    for (QLineEdit* e : {CpfContador, CnpjContador, EnderecoContador, NumEndContador, ComplEndContador,
                         BairroContador, UFContador, edSequencialCRC, edCRC})
        TFuncoesTela::ManterMaiusculas(e);
    CepContador->setInputMask(QStringLiteral("99999-999;_"));
    // With this mask an untouched field reads as "//" and not as an empty string, hence
    // validadeCrcEmBranco.
    edValidadeCRC->setInputMask(QStringLiteral("99/99/9999;_"));
    for (QLineEdit* e : {FoneContador, FaxContador})
        e->setMaxLength(14);

    auto* ft = qobject_cast<QFormLayout*>(tbDadosContador->layout());
    MostraCidadeContador = new QComboBox(tbDadosContador);
    MostraCidadeContador->setObjectName(QStringLiteral("MostraCidadeContador"));
    // Sends the events of the list through the form's eventFilter.
    MostraCidadeContador->installEventFilter(this);
    auto* linhaCidade = new QHBoxLayout;
    linhaCidade->addWidget(CodCidadeContador);
    linhaCidade->addWidget(MostraCidadeContador, 1);
    int linhaEstado = 0;
    QFormLayout::ItemRole papel;
    // Finds the row of the state field so that the city goes directly below it: with the state in
    // row 7, the city is inserted as row 8.
    ft->getWidgetPosition(UFContador, &linhaEstado, &papel);
    ft->insertRow(linhaEstado + 1, QStringLiteral("Cidade"), linhaCidade);
    // Runs at each change of the text, typed or set by code, so clearing the state also empties
    // the city list. The exception is caught here because it must not travel through Qt's signal
    // delivery.
    connect(UFContador, &QLineEdit::textChanged, this, [this] {
        try {
            carregaCidadesContador();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(MensagemDe(e));
        }
    });
    connect(CodCidadeContador, &QLineEdit::textChanged, this, [this](const QString& t) {
        // A code that is not in the list gives index -1, which shows no city. setCurrentIndex does
        // not emit activated, so the two connections cannot call each other in a loop.
        MostraCidadeContador->setCurrentIndex(MostraCidadeContador->findData(t.trimmed()));
    });
    // activated comes from the user's choice alone, so reloading the list does not overwrite the
    // code.
    connect(MostraCidadeContador, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        CodCidadeContador->setText(MostraCidadeContador->itemData(i).toString());
        // A choice made with the mouse moves on to the next field; after Esc or Enter the focus is
        // left alone here.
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
    // Also catches the exception that btnConfigAlertaFiscalClick throws when no routine is
    // registered.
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
    // The text is derived from CtaCtb, so it may not be edited by itself.
    MostraCtaCtb->setReadOnly(true);
    MostraCtaCtb->setToolTip(QStringLiteral("Duplo clique para escolher a conta"));
    MostraCtaCtb->installEventFilter(this);
    auto* linhaConta = new QHBoxLayout;
    linhaConta->addWidget(CtaCtb);
    linhaConta->addWidget(MostraCtaCtb, 1);
    qobject_cast<QFormLayout*>(TbComplemento->layout())
        ->addRow(QStringLiteral("Conta contábil ref. tesouraria"), linhaConta);
    connect(CtaCtb, &QLineEdit::textChanged, this, [this] {
        // EscolheContaTesouraria sets the code and then shows the description itself; without this
        // test the lookup would run twice when the choice starts from this field.
        if (MostraCtaCtb->hasFocus())
            return;
        try {
            mostraDescricaoConta();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(MensagemDe(e));
        }
    });
}

// Rebuilds the list for the state typed and selects the city of the current code again. With a
// blank state the list stays empty. A code that is not among the new cities keeps its text but has
// nothing selected; FValidaCidadeContador deals with it later.
void TCadFili::carregaCidadesContador()
{
    const QString codigo = CodCidadeContador->text().trimmed();
    MostraCidadeContador->clear();
    const QString uf = UFContador->text().trimmed();
    if (!uf.isEmpty()) {
        for (const auto& [cod, nome] : bo_->Dao().CidadesDoEstado(uf))
            MostraCidadeContador->addItem(nome, cod);
    }
    MostraCidadeContador->setCurrentIndex(MostraCidadeContador->findData(codigo));
}

// Text that is not a whole number, such as "12a", is not looked up and blanks the description, as
// does an account that is not found. No message appears here, since this runs while the user is
// still typing; FValidaContaTesouraria gives it.
void TCadFili::mostraDescricaoConta()
{
    bool numero = false;
    const int conta = CtaCtb->text().trimmed().toInt(&numero);
    std::optional<QString> descricao;
    if (numero)
        descricao = TDadosFiscaisFilialDao(dbMovanta::atual()).DescricaoConta(conta);
    MostraCtaCtb->setText(descricao.value_or(QString()));
}

// Answers true when the list was open and has been closed, so the caller can tell that the key was
// used up; false means nothing was done.
bool TCadFili::fechaListaCidadeContador()
{
    if (!MostraCidadeContador->view()->isVisible())
        return false;
    // Esc on the open list drops the accountant's city and keeps the operation.
    MostraCidadeContador->hidePopup();
    CodCidadeContador->clear();
    // The tab page has to be in front before the focus is set, or the user would not see where it
    // went.
    TFuncoesTela::MostrarPagina(CodCidadeContador);
    CodCidadeContador->setFocus();
    return true;
}

// The state is optional as long as there is no city code: both blank passes, a city without a
// state fails. A disabled field passes unchecked.
bool TCadFili::FValidaUFContador()
{
    if (!UFContador->isEnabled())
        return true;
    const QString uf = UFContador->text().trimmed();
    if (uf.isEmpty()) {
        if (CodCidadeContador->text().trimmed().isEmpty())
            return true;
        avisoCampo(QStringLiteral("O Estado não pode ficar em branco!"), UFContador, false);
        return false;
    }
    // With no states registered at all there is nothing to check against, so any text is accepted.
    if (bo_->Dao().EstadosVazio() || bo_->Dao().EstadoExiste(uf))
        return true;
    UFContador->clear();
    // The city code belonged to the refused state, so it goes too.
    CodCidadeContador->clear();
    avisoCampo(QStringLiteral("Este estado não foi cadastrado!"), UFContador, false);
    return false;
}

// Passes when either field is blank; a city without a state is reported by FValidaUFContador.
bool TCadFili::FValidaCidadeContador()
{
    const QString uf = UFContador->text().trimmed();
    const QString codigo = CodCidadeContador->text().trimmed();
    if (uf.isEmpty() || codigo.isEmpty())
        return true;
    // The code is filled with zeros to five characters before the lookup. Writing it back fires
    // textChanged, so the city list follows the completed code.
    CodCidadeContador->setText(FPreenche(codigo, QStringLiteral("0"), 5, true));
    if (bo_->Dao().Cidade(CodCidadeContador->text(), uf))
        return true;
    avisoCampo(QStringLiteral("Código da cidade do contador não cadastrada!"), CodCidadeContador, true);
    return false;
}

// The address is optional and just its form is checked; FConfirmaSemEmailContador handles the
// blank case.
bool TCadFili::FValidaEmailContador()
{
    const QString email = EMailContador->text().trimmed();
    if (email.isEmpty() || TFuncoes::ValidarEmail(email))
        return true;
    avisoCampo(QStringLiteral("E-mail do contador inválido."), EMailContador, false);
    return false;
}

bool TCadFili::FValidaCpfContador()
{
    const QString cpf = CpfContador->text().trimmed();
    // "F" asks for the CPF check, "J" in FValidaCnpjContador for the CNPJ one; swapping them would
    // test the number by the wrong rule.
    if (cpf.isEmpty() || FValidaCPFCNPJ(cpf, QStringLiteral("F")))
        return true;
    avisoCampo(QStringLiteral("CPF do contador inválido."), CpfContador, false);
    return false;
}

bool TCadFili::FValidaCnpjContador()
{
    const QString cnpj = CnpjContador->text().trimmed();
    if (cnpj.isEmpty() || FValidaCPFCNPJ(cnpj, QStringLiteral("J")))
        return true;
    avisoCampo(QStringLiteral("CNPJ do contador inválido."), CnpjContador, false);
    return false;
}

// Accepts a blank mask, otherwise completes the date and requires a real calendar day, so 31/02
// fails in any year. The date is not compared with today, so an expired registration passes too.
bool TCadFili::FValidaValidadeCRC()
{
    if (!edValidadeCRC->isEnabled() || validadeCrcEmBranco(edValidadeCRC->text()))
        return true;
    const QString completa = FCompletaData(edValidadeCRC->text());
    if (QDate::fromString(completa.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid()) {
        // The completed date is written back only after it has proved valid.
        edValidadeCRC->setText(completa);
        return true;
    }
    // Back to the blank mask.
    avisoCampo(QStringLiteral("Data de validade do CRC inválida!"), edValidadeCRC, true);
    return false;
}

// Blank passes. Anything else must be a number that fits an int and has a description:
// "3000000000" is beyond that range, so it is refused without a query.
bool TCadFili::FValidaContaTesouraria()
{
    const QString texto = CtaCtb->text().trimmed();
    if (texto.isEmpty())
        return true;
    bool numero = false;
    const int conta = texto.toInt(&numero);
    if (numero && TDadosFiscaisFilialDao(dbMovanta::atual()).DescricaoConta(conta))
        return true;
    avisoCampo(QStringLiteral("Conta contábil de tesouraria não encontrada."), CtaCtb, false);
    return false;
}

void TCadFili::MostraCidadeContadorEnter()
{
    // The accountant's city list opens only once the branch's own state
    // on "Dados Gerais" is known.
    const QString uf = Estado->text().trimmed();
    if (uf.isEmpty()) {
        // Estado is on another tab, so its page is brought forward before the message that points
        // to it.
        PageControl1->setCurrentWidget(TbDadosGerais);
        TMessageUtil::MostrarAlerta(QStringLiteral("O Estado da filial não pode ficar em branco!"), Estado);
        return;
    }
    if (!bo_->Dao().EstadoExiste(uf)) {
        Estado->clear();
        PageControl1->setCurrentWidget(TbDadosGerais);
        TMessageUtil::MostrarAlerta(QStringLiteral("O Estado da filial não está cadastrado!"), Estado);
        return;
    }
    // The list opens by itself just for a user who arrives with Enter and has no code yet; a click
    // or a filled code leaves it closed.
    if (UltimaTeclaEnter() && CodCidadeContador->text().trimmed().isEmpty())
        MostraCidadeContador->showPopup();
}

void TCadFili::MostraCtaCtbEnter()
{
    if (UltimaTeclaEnter() && CtaCtb->text().trimmed().isEmpty())
        EscolheContaTesouraria();
}

// Passes the branch to the registered chooser, which returns the choice in the same object. An
// empty ContaAnal means no account was chosen, and the current code stays. The field receives
// ContaRedu, the number that DescricaoConta looks up.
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

void TCadFili::btnConfigAlertaFiscalClick()
{
    // Calling an empty std::function would throw std::bad_function_call, so the missing routine is
    // turned into a message the user can read.
    if (!configuracaoAlertaFiscalFilial())
        throw Exception(QStringLiteral("Rotina não implementada!"));
    configuracaoAlertaFiscalFilial()(CodEmpresa->text().trimmed());
}

// True means the caller may go on. The question appears just when the e-mail is blank and the
// branch has a usable alert configuration; answering No puts the focus on the e-mail field and
// returns false.
bool TCadFili::FConfirmaSemEmailContador()
{
    if (!EMailContador->text().trimmed().isEmpty())
        return true;
    const auto configuracao =
        TConfigAlertaFiscalController::getInstancia()->BuscaConfiguracao(CodEmpresa->text().trimmed());
    // The null test must come first. A configuration counts as usable with a positive id, a server
    // and a user; if one is missing no alert could be sent, so there is nothing to warn about.
    if (!configuracao || configuracao->GetId() <= 0 || configuracao->GetServidorSMTP().trimmed().isEmpty() ||
        configuracao->GetUsuarioEmail().trimmed().isEmpty())
        return true;
    if (TMessageUtil::Perguntar(
            QStringLiteral("Atenção: \r\rO e-mail do contador não foi informado e existem configurações de \renvio "
                           "de e-mail de alerta para geração de documento fiscal. \rNesta condição, ao gerar o "
                           "arquivo Sintegra o e-mail não será enviado.\r\rDeseja prosseguir?")))
        return true;
    TFuncoesTela::MostrarPagina(EMailContador);
    EMailContador->setFocus();
    return false;
}
