/*
 * Runs the screen where fiscal classifications are added, changed, searched, deleted and printed.
 * The constructor builds the fields and registers them with TCadastroClassico, whose mode methods
 * are overridden here to warn about an empty table and to set buttons and focus. The field checks
 * serve both the Enter key (TeclaEnter) and the confirmation (ValidaDados). PMostraDados,
 * PGravaDados and PExclui carry data between the fields and TCadastroClassificacaoFiscalBO,
 * created on the current connection where needed. Opcao holds the mode, and data is written only
 * in "I" (inclusion) and "A" (alteration).
 */
#include "registers/taxes/screens/cd_clas_fi.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/num_edit.h"
#include "core/sessao/valores_login.h"
#include "model/produto/comum/screens/cadastro_produto.h"
#include "printing/print_fast.h"
#include "registers/taxes/cadastro_classificacao_fiscal_bo.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

const QString kSemClassificacao = QStringLiteral("Não existe nenhuma classificação cadastrada!");

// Keeps only the digits typed in the field.
void SoDigitos(QLineEdit* Campo)
{
    // textEdited fires for the user's edits and not for setText, so the correction does not call
    // itself again, and values loaded from the database pass unfiltered.
    QObject::connect(Campo, &QLineEdit::textEdited, Campo, [Campo](const QString& Texto) {
        QString digitos;
        for (const QChar c : Texto)
            if (c.isDigit())
                digitos += c;
        // The text is replaced only when something was removed, because setText moves the cursor
        // to the end.
        if (digitos != Texto)
            Campo->setText(digitos);
    });
}

QString codigoFilial()
{
    return ValoresLogin().FilialLogada;
}

}  // namespace

TFCdClasFi::TFCdClasFi(QWidget* Pai)
    : TCadastroClassico(TConjuntoChaves::DeCodigos([this] { return TCadastroClassificacaoFiscalBO(banco()).Codigos(); }),
                        true, Pai)
{
    setObjectName(QStringLiteral("FCdClasFi"));
    setWindowTitle(QStringLiteral("Cadastro de Classificação Fiscal"));
    NomeiaBotoesCurtos();

    auto* form = new QFormLayout(AreaCampos);
    CodClasFis = new QLineEdit(AreaCampos);
    CodClasFis->setObjectName(QStringLiteral("CodClasFis"));
    CodClasFis->setMaxLength(4);
    cadastroClassico::Maiusculas(CodClasFis);
    CodNBM = new QLineEdit(AreaCampos);
    CodNBM->setObjectName(QStringLiteral("CodNBM"));
    CodNBM->setMaxLength(10);
    SoDigitos(CodNBM);
    AliqIPI = new TNumEdit(AreaCampos);
    AliqIPI->setObjectName(QStringLiteral("AliqIPI"));
    AliqIPI->SetDecimals(0);
    AliqIPI->setMaxLength(7);
    AliqIPI->SetAlignment(Qt::AlignRight);
    CodigoNCM = new QLineEdit(AreaCampos);
    CodigoNCM->setObjectName(QStringLiteral("CodigoNCM"));
    CodigoNCM->setMaxLength(8);
    SoDigitos(CodigoNCM);
    CodDctfPis = new QLineEdit(AreaCampos);
    CodDctfPis->setObjectName(QStringLiteral("CodDctfPis"));
    MostraDctfPis = new QComboBox(AreaCampos);
    MostraDctfPis->setObjectName(QStringLiteral("MostraDctfPis"));
    CodDctfCofins = new QLineEdit(AreaCampos);
    CodDctfCofins->setObjectName(QStringLiteral("CodDctfCofins"));
    MostraDctfCofins = new QComboBox(AreaCampos);
    MostraDctfCofins->setObjectName(QStringLiteral("MostraDctfCofins"));

    PisConf = new QGroupBox(QStringLiteral("PIS/COFINS"), AreaCampos);
    PisConf->setObjectName(QStringLiteral("PisConf"));
    auto* radios = new QHBoxLayout(PisConf);
    grupoPis_ = new QButtonGroup(this);
    PisRetido = new QRadioButton(QStringLiteral("&Retido"), PisConf);
    PisNaoRetido = new QRadioButton(QStringLiteral("&Não Retido"), PisConf);
    PisMedidaBem = new QRadioButton(QStringLiteral("&Medida do Bem"), PisConf);
    // The button numbers are the values stored in the row: 0 for Retido, 1 for Não Retido, 2 for
    // Medida do Bem. Reordering this list would change the meaning of rows already saved.
    int indice = 0;
    for (QRadioButton* r : {PisRetido, PisNaoRetido, PisMedidaBem}) {
        grupoPis_->addButton(r, indice++);
        radios->addWidget(r);
    }

    btnVideoTrei = new QPushButton(QStringLiteral("Vídeo"), AreaCampos);
    btnVideoTrei->setObjectName(QStringLiteral("btnVideoTrei"));
    btnVideoTrei->setToolTip(QStringLiteral("Conheça o funcionamento desta rotina"));
    // Without this, Enter in a dialog could press the button instead of moving through the fields.
    btnVideoTrei->setAutoDefault(false);
    connect(btnVideoTrei, &QPushButton::clicked, this, &TFCdClasFi::btnVideoTreiClick);

    const auto linha = [this](QWidget* Codigo, QWidget* Lista) {
        auto* w = new QWidget(AreaCampos);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(Codigo);
        l->addWidget(Lista, 1);
        return w;
    };
    form->addRow(QStringLiteral("Código Fiscal"), CodClasFis);
    form->addRow(QStringLiteral("Código NBM"),
                 linha(CodNBM, new QLabel(QStringLiteral("(Nomenclatura Brasileira de Mercadorias)"), AreaCampos)));
    form->addRow(QStringLiteral("Alíq. IPI"), AliqIPI);
    form->addRow(QStringLiteral("Código NCM"),
                 linha(CodigoNCM, new QLabel(QStringLiteral("(Nomenclatura Comum do Mercosul)"), AreaCampos)));
    form->addRow(QStringLiteral("Cód. Receita DCTF PIS"), linha(CodDctfPis, MostraDctfPis));
    form->addRow(QStringLiteral("Cód. Receita DCTF COFINS"), linha(CodDctfCofins, MostraDctfCofins));
    form->addRow(PisConf);
    form->addRow(QString(), btnVideoTrei);
    for (QWidget* w : std::initializer_list<QWidget*>{CodNBM, CodigoNCM, CodDctfPis, CodDctfCofins})
        w->setMaximumWidth(120);
    AliqIPI->setMaximumWidth(80);
    CodClasFis->setMaximumWidth(60);

    DefineCadastro(&conjunto_, CodClasFis, false, QStringLiteral("Classificação Fiscal;a"));
    DefineClassico(CodNBM, kSemClassificacao, QStringLiteral("Código não cadastrado!"));
    variantes_.BuscaIncremental = true;
    variantes_.ColunaBusca = 0;
    // Delete in the search grid deletes only for a user whose level deletes.
    variantes_.ExcluiNaPesquisa = TVariantesCadastro::ExclusaoNaPesquisa::NivelQueExclui;
    variantes_.EscondeSairNaPesquisa = true;

    TCadastroClassificacaoFiscalBO bo(banco());
    // Read once when the screen is built; CodNBMExit2 and FValidaCodigosObrigatorios both decide
    // by this state.
    estadoFilial_ = bo.EstadoFilial(codigoFilial());
    ligaDctf(CodDctfPis, MostraDctfPis, QStringLiteral("P"));
    ligaDctf(CodDctfCofins, MostraDctfCofins, QStringLiteral("C"));
}

TFCdClasFi::~TFCdClasFi() = default;

TCustomConnection* TFCdClasFi::banco() const
{
    return dbMovanta::atual();
}

// Ties a DCTF code field to its list in both directions and keeps the valid codes in codigosPis_
// or codigosCofins_, where validaDctf looks them up later. "P" selects PIS and any other value
// COFINS.
void TFCdClasFi::ligaDctf(QLineEdit* Codigo, QComboBox* Lista, const QString& PisCofins)
{
    Codigo->setMaxLength(6);
    SoDigitos(Codigo);
    QStringList& codigos = PisCofins == QLatin1String("P") ? codigosPis_ : codigosCofins_;
    // The blank line at index 0 stands for no code; the handler below falls back to it when the
    // typed code is unknown.
    Lista->addItem(QString(), QString());
    for (const auto& [codigo, descricao] : TCadastroClassificacaoFiscalBO(banco()).CodigosDctf(PisCofins)) {
        codigos << codigo;
        Lista->addItem(descricao, codigo);
    }
    // The code typed selects its line; a line chosen fills the code.
    connect(Codigo, &QLineEdit::textChanged, Lista, [Lista](const QString& Texto) {
        const int i = Lista->findData(Texto.trimmed());
        Lista->setCurrentIndex(i < 0 ? 0 : i);
    });
    // A line picked fills the code and, picked without Enter or Esc, the
    // focus goes on.
    connect(Lista, &QComboBox::activated, this, [this, Lista, Codigo](int Indice) {
        // setText triggers the handler above, which selects the same code again. It stops there,
        // because activated is emitted for a user's choice and not for setCurrentIndex.
        Codigo->setText(Lista->itemData(Indice).toString());
        if (!UltimaTeclaEnter() && !UltimaTeclaEsc() && Lista->hasFocus())
            focusNextPrevChild(true);
    });
}

// ---------------------------------------------------------------- modes

void TFCdClasFi::OpcaoInclusao()
{
    navegando_ = false;
    TCadastroClassico::OpcaoInclusao();
    // The code is not typed on inclusion: PGravaDados shows the one that Inclui returns.
    CodClasFis->setEnabled(false);
    PisNaoRetido->setChecked(true);
    apresentadorQt::focarSePuder(CodNBM);
}

void TFCdClasFi::OpcaoAlteracao()
{
    if (!RegistroSelecionado && VazioAvisa(kSemClassificacao))
        return;
    // Taken before the base call, so the focus depends on whether a record was on display when the
    // mode was entered.
    const bool exibido = RegistroSelecionado;
    TCadastroClassico::OpcaoAlteracao();
    if (exibido)
        apresentadorQt::focarSePuder(CodNBM);
}

void TFCdClasFi::OpcaoExclusao()
{
    // A record on display is deleted straight away, and SegueExclusao receives whether PExclui did
    // it. Otherwise the base class runs its own deletion mode, provided the table is not empty.
    if (RegistroSelecionado) {
        cadastroClassico::DeixaConsulta(*this, QStringLiteral("Exclusão"));
        SegueExclusao(PExclui());
        return;
    }
    if (VazioAvisa(kSemClassificacao))
        return;
    TCadastroClassico::OpcaoExclusao();
}

void TFCdClasFi::OpcaoConsulta()
{
    if (VazioAvisa(kSemClassificacao))
        return;
    TCadastroClassico::OpcaoConsulta();
}

void TFCdClasFi::OpcaoPesquisa()
{
    if (VazioAvisa(kSemClassificacao))
        return;
    // This calls TFrmCadastroBasico directly and bypasses the version in TCadastroClassico, since
    // the grid and the buttons are set up below.
    TFrmCadastroBasico::OpcaoPesquisa();
    busca_.clear();
    navegando_ = true;
    QList<QStringList> linhas;
    const auto lista = TCadastroClassificacaoFiscalBO(banco()).Lista();
    // The order of the values must match the headings below, and the code must stay first because
    // the incremental search works on column 0.
    for (const TClasfisc* c : lista->Itens())
        linhas << QStringList{c->GetCodclasfis().trimmed(), c->GetCodnbm().trimmed(), QString::number(c->GetAliqipi()),
                              c->GetCoddctf_pis().trimmed(), c->GetCoddctf_cofins().trimmed()};
    cadastroClassico::PreencherGrade(GridPesq, modeloPesquisa_.get(),
                                     {QStringLiteral("Cód. Clas. Fiscal"), QStringLiteral("Cód. NBM"),
                                      QStringLiteral("Aliq. IPI"), QStringLiteral("DCTF PIS"),
                                      QStringLiteral("DCTF COFINS")},
                                     linhas);
    cadastroClassico::MostraModos(*this, false);
    // The video and exit buttons give way to the back button while the grid is open; ExibeConsulta
    // shows them again.
    btnVideoTrei->hide();
    BtSair->hide();
    BtVoltar->show();
    BtVoltar->setEnabled(true);
    GridPesq->setFocus();
}

void TFCdClasFi::ExibeConsulta()
{
    busca_.clear();
    PMostraDados();
    cadastroClassico::BotoesConsulta(*this);
    btnVideoTrei->show();
    BtSair->show();
    // "P" is neither inclusion nor alteration, so PGravaDados writes nothing while a record is
    // merely displayed.
    Opcao = QStringLiteral("P");
    navegando_ = true;
}

void TFCdClasFi::RegistroAnterior()
{
    if (conjunto_.Vazio()) {
        TMessageUtil::MostrarAlerta(kSemClassificacao);
        return;
    }
    TCadastroClassico::RegistroAnterior();
}

void TFCdClasFi::RegistroProximo()
{
    if (conjunto_.Vazio()) {
        TMessageUtil::MostrarAlerta(kSemClassificacao);
        return;
    }
    TCadastroClassico::RegistroProximo();
}

// ---------------------------------------------------------------- checks

TCodigoCadastro TFCdClasFi::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    return TCadastroClassificacaoFiscalBO(banco()).ConfereCodigo(Digitado, Inclusao);
}

QString TFCdClasFi::CodigoCompleto(const QString& Digitado) const
{
    return TCadastroClassificacaoFiscalBO::CodigoCompleto(Digitado);
}

TProximoCodigo TFCdClasFi::CodigoProposto()
{
    // This is a forecast for display; the final code is the one returned by Inclui when the record
    // is saved.
    return {TCadastroClassificacaoFiscalBO(banco()).CodigoPrevisto(), QString()};
}

bool TFCdClasFi::CodNBMExit2()
{
    if (!CodNBM->isEnabled())
        return true;
    // The rule depends on the branch's state, so the state goes along with the code.
    const TCodigoCadastro conferido = TCadastroClassificacaoFiscalBO::ConfereNbm(CodNBM->text(), estadoFilial_);
    if (conferido.Aceito())
        return true;
    // The field is emptied only when the check asks for it; otherwise the typed text stays for
    // correction.
    if (conferido.Limpa)
        CodNBM->clear();
    TMessageUtil::MostrarAlerta(conferido.Recusa, CodNBM);
    return false;
}

bool TFCdClasFi::FValidaAliqIPI()
{
    if (AliqIPI->Value() >= 0)
        return true;
    // The value returns to 0 before the warning, so the field already holds an acceptable rate
    // when the user comes back to it.
    AliqIPI->SetValue(0);
    TMessageUtil::MostrarAlerta(QStringLiteral("Alíquota de IPI não pode ser negativa!"), AliqIPI);
    return false;
}

bool TFCdClasFi::FValidaNCM()
{
    if (!CodigoNCM->isEnabled())
        return true;
    // SoDigitos acts on typing alone, so a stored code loaded by PMostraDados with dots or other
    // signs is reduced to digits here.
    CodigoNCM->setText(TCadastroClassificacaoFiscalBO::Digitos(CodigoNCM->text()));
    bool avisado = false;
    const TCodigoCadastro conferido = TCadastroClassificacaoFiscalBO::ConfereNcm(CodigoNCM->text(), avisado);
    if (conferido.Aceito())
        return true;
    CodigoNCM->clear();
    // When the check reports that the user was already warned, only the focus goes back to the
    // field, which avoids a second message.
    if (avisado)
        apresentadorQt::focarSePuder(CodigoNCM);
    else
        TMessageUtil::MostrarAlerta(conferido.Recusa, CodigoNCM);
    return false;
}

// Shared by the PIS and COFINS codes. A disabled field passes, a blank one passes with at most a
// warning, and a filled one must be in Codigos or it is cleared and refused.
bool TFCdClasFi::validaDctf(QLineEdit* Codigo, const QStringList& Codigos, bool PeloOk, const QString& EmBranco,
                            const QString& NaoCadastrado)
{
    if (!Codigo->isEnabled())
        return true;
    if (Codigo->text().trimmed().isEmpty()) {
        // A blank code is saved; outside the Simples Nacional the Ok warns of it.
        if (PeloOk && !TCadastroClassificacaoFiscalBO::SimplesNacional(ConexaoPrincipal(), codigoFilial()))
            TMessageUtil::MostrarAlerta(EmBranco, Codigo);
        return true;
    }
    // Codigos was read when the screen was built, so a code registered since then is not accepted
    // until the screen is created again.
    const TCodigoCadastro conferido = TCadastroClassificacaoFiscalBO::ConfereDctf(Codigo->text(), Codigos,
                                                                                  NaoCadastrado);
    if (conferido.Aceito())
        return true;
    Codigo->clear();
    TMessageUtil::MostrarAlerta(conferido.Recusa, Codigo);
    return false;
}

bool TFCdClasFi::FValidaDctfPis(bool PeloOk)
{
    return validaDctf(CodDctfPis, codigosPis_, PeloOk, QStringLiteral("Código de DCTF PIS está em branco!"),
                      QStringLiteral("Código de DCTF PIS não cadastrado."));
}

bool TFCdClasFi::FValidaDctfCofins(bool PeloOk)
{
    return validaDctf(CodDctfCofins, codigosCofins_, PeloOk, QStringLiteral("Código de DCTF COFINS está em branco!"),
                      QStringLiteral("Código de DCTF Cofins não cadastrado."));
}

bool TFCdClasFi::FValidaCodigosObrigatorios()
{
    // A branch in MT may leave the NBM code blank; the NCM check below has no such exception by
    // state.
    if (CodNBM->isEnabled() && estadoFilial_ != QLatin1String("MT") && CodNBM->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Código NBM não pode ficar em branco."), CodNBM);
        return false;
    }
    return cadastroClassico::CampoPreenchido(CodigoNCM, QStringLiteral("Código NCM não pode ficar em branco."));
}

// Checks the field that has the focus before Enter moves on. A DCTF list is checked through its
// code field, since the two hold the same choice. Returning true with Tecla at 0 means the key has
// been used up here; otherwise the base class decides.
bool TFCdClasFi::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    bool aceito = true;
    try {
        if (foco == CodNBM)
            aceito = CodNBMExit2();
        else if (foco == AliqIPI)
            aceito = FValidaAliqIPI();
        else if (foco == CodigoNCM)
            aceito = FValidaNCM();
        else if (foco == CodDctfPis || foco == MostraDctfPis)
            aceito = FValidaDctfPis(false);
        else if (foco == CodDctfCofins || foco == MostraDctfCofins)
            aceito = FValidaDctfCofins(false);
    } catch (const std::exception& e) {
        // A failure during a check is shown and counts as a refusal, so the focus does not leave
        // the field.
        TMessageUtil::MostrarErro(MensagemDe(e));
        aceito = false;
    }
    if (!aceito) {
        Tecla = 0;
        return true;
    }
    // Enter on an empty DCTF code opens its list to pick from.
    for (auto [codigo, lista] : {std::pair{CodDctfPis, MostraDctfPis}, std::pair{CodDctfCofins, MostraDctfCofins}})
        if (foco == codigo && codigo->text().trimmed().isEmpty() && lista->isEnabled()) {
            lista->setFocus();
            lista->showPopup();
            Tecla = 0;
            return true;
        }
    return TCadastroClassico::TeclaEnter(Tecla);
}

bool TFCdClasFi::ValidaDados()
{
    if (!ValidaCodigo())
        return false;
    // A code typed for an operation only finds its classification.
    if (Opcao != QLatin1String("I") && Opcao != QLatin1String("A"))
        return true;
    // The chain stops at the first refusal, so one refusal is shown at a time. Passing true lets
    // blank DCTF codes raise their warning, which Enter on the field does not do.
    if (!(CodNBMExit2() && FValidaAliqIPI() && FValidaNCM() && FValidaDctfPis(true) && FValidaDctfCofins(true)
          && FValidaCodigosObrigatorios()))
        return false;
    // PMostraDados can leave no option marked, so the default is made visible before saving.
    if (grupoPis_->checkedId() < 0)
        PisNaoRetido->setChecked(true);
    return true;
}

// ---------------------------------------------------------------- data

int TFCdClasFi::pisConfIndice() const
{
    // With nothing marked the answer is 1, Não Retido, the same default that ValidaDados applies.
    return grupoPis_->checkedId() < 0 ? 1 : grupoPis_->checkedId();
}

void TFCdClasFi::PMostraDados()
{
    const auto c = TCadastroClassificacaoFiscalBO(banco()).Retorna(conjunto_.Atual(0));
    // When the current code finds no record, the fields keep what they were showing.
    if (!c)
        return;
    CodClasFis->setText(c->GetCodclasfis().trimmed());
    CodNBM->setText(c->GetCodnbm().trimmed());
    AliqIPI->SetValue(c->GetAliqipi());
    CodigoNCM->setText(c->GetCodigoncm().trimmed());
    // Setting the code also selects its line in the list, through the connection made in ligaDctf.
    CodDctfPis->setText(c->GetCoddctf_pis().trimmed());
    CodDctfCofins->setText(c->GetCoddctf_cofins().trimmed());
    bool numero = false;
    const int indice = c->GetPisconfretido().trimmed().toInt(&numero);
    // An exclusive group does not let its marked button be cleared, so exclusivity is lifted for
    // the clearing and then restored. A stored "2" then marks Medida do Bem, while a blank or "7"
    // leaves all three clear.
    grupoPis_->setExclusive(false);
    for (QAbstractButton* b : grupoPis_->buttons())
        b->setChecked(false);
    grupoPis_->setExclusive(true);
    if (numero && grupoPis_->button(indice))
        grupoPis_->button(indice)->setChecked(true);
}

void TFCdClasFi::PGravaDados()
{
    if (Opcao != QLatin1String("I") && Opcao != QLatin1String("A"))
        return;
    TClasfisc c;
    c.SetCodnbm(CodNBM->text().trimmed());
    // The cast drops any fraction; the field itself is set to show no decimals.
    c.SetAliqipi(static_cast<int>(AliqIPI->Value()));
    c.SetCodigoncm(CodigoNCM->text().trimmed());
    c.SetPisconfretido(QString::number(pisConfIndice()));
    c.SetCoddctf_pis(CodDctfPis->text().trimmed());
    c.SetCoddctf_cofins(CodDctfCofins->text().trimmed());
    TCadastroClassificacaoFiscalBO bo(banco());
    if (Opcao == QLatin1String("I")) {
        // No code is set on the record for an inclusion; the one given by Inclui replaces the
        // forecast on screen.
        CodClasFis->setText(bo.Inclui(c));
    } else {
        // An alteration identifies its row by the code on screen.
        c.SetCodclasfis(CodClasFis->text().trimmed());
        bo.Altera(c);
    }
}

bool TFCdClasFi::PExclui()
{
    const QString codigo = CodClasFis->text().trimmed();
    TCadastroClassificacaoFiscalBO bo(banco());
    // Use is tested before the question, so the user is not asked to confirm a deletion that would
    // be refused. Both a classification in use and a "no" give false.
    if (bo.EmUso(codigo)) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Esta Classificação Fiscal está sendo utilizada,\rnão é possível excluí-la!"));
        return false;
    }
    if (!TMessageUtil::Perguntar(QStringLiteral("Confirma exclusão desta classificação fiscal?")))
        return false;
    bo.Exclui(codigo);
    return true;
}

void TFCdClasFi::btnVideoTreiClick()
{
    servicosDesktop::abrirVideoTreinamento(ConexaoPrincipal(), QStringLiteral("CDCLASFI"));
}

// ---------------------------------------------------------------- list

void TFCdClasFi::CabecalhoLista(TPrintFast& Motor)
{
    // The number after each heading is its print column. ImprimeLista prints at the same columns,
    // 0, 9, 31, 45 and 60, so the two must be changed together.
    cadastroClassico::CabecalhoLista(
        Motor, 81, QStringLiteral("  Classificações Fiscais"),
        QStringLiteral("Codigo,000;Codigo NBM,009;Aliq. IPI,031;Cod. DCTF PIS,045;Cod. DCTF COFINS,060"));
}

void TFCdClasFi::ImprimeLista()
{
    const auto lista = TCadastroClassificacaoFiscalBO(banco()).Lista();
    for (const TClasfisc* c : lista->Itens()) {
        PFRel->ImprimeTexto(QString(), c->GetCodclasfis(), 0, false);
        PFRel->ImprimeTexto(QString(), c->GetCodnbm(), 9, false);
        // The rate is printed with two decimals and a comma: 10 comes out as "10,00".
        PFRel->ImprimeTexto(QString(), QString::number(c->GetAliqipi(), 'f', 2).replace(QLatin1Char('.'),
                                                                                         QLatin1Char(',')),
                            31, false);
        PFRel->ImprimeTexto(QString(), c->GetCoddctf_pis(), 45, false);
        PFRel->ImprimeTexto(QString(), c->GetCoddctf_cofins(), 60, true);
    }
}
