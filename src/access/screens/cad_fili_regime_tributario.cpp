/*
 * Enforces how a branch's tax choices depend on one another, on a register form whose fields it
 * reads and writes through the reference f_. Clicks on the regime, detail and apuration groups
 * enable, disable and clear the fields that hang on them, while AoHabilitarCampos sets the same
 * enabling from values already in place. Typed codes pass a key filter, are checked singly in
 * TrataSaida when a field is left, and are checked together in FValidaConfirmacao. The enabled
 * state of the DCTF fields matters to that last step, because a disabled one is not checked. The
 * flag AvisoRegimeCaixaExibido is shared by both paths that can raise the cash-regime warning.
 */
#include "access/screens/cad_fili_regime_tributario.h"

#include "access/screens/cad_fili.h"
#include "access/tributos_filial.h"
#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "core/screens/radio_group.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kAvisoRegimeCaixa = QStringLiteral(
    "Atenção!\r\rO sistema está sendo configurado para regime de tributação de lucro presumido\rcom apuração das "
    "contribuições em regime de caixa.\r\rPara a correta apuração das receitas com incidência do pis/pasep e da "
    "cofins,\rpara esta configuração deverão ser observados os seguintes critérios:\r\r1) Todos os encerramentos "
    "(faturamentos) de documentos fiscais (notas e cupons),\rdeverão gerar movimentações de documentos a "
    "receber;\r2) O parâmetro \"Vendas a vista integração com receber\" localizado em:\rCadastros > Parâmetros > "
    "Locais > Configuração de Parâmetros > aba: Gerais,\rdeverá estar configurado na opção \"Não liquidar\" ou "
    "\"Gerar e Liquidar\",\rde forma que as formas de pagamento a vista também gerem movimentações a receber;\r3) A "
    "operação utilizada deverá estar configurada para gerar receber;\r4) Só poderão ser utilizadas as seguintes "
    "formas de encerramento:\r      * Dinheiro\r      * Convênio\r      * Financiamento\r      * Receber\rAs demais "
    "formas estarão desabilitadas;\r\rAs rotinas de \"Agrupamentos de documentos\" e \"Entrada de documentos\" "
    "simples\re automática não deverão ser utilizadas.\r\rVerifique estas configurações nos demais módulos do "
    "sistema.");

const QString kAvisoConflitoNFe = QStringLiteral(
    "Atenção. A configuração do regime tributário efetuada está conflitante\rcom a configuração dos parâmetros da "
    "nota fiscal eletrônica. Se o regime\rtributário configurado nesta tela estiver correto, favor acessar o "
    "cadastro\rde parâmetros nfe e ajustar a informação Código Regime Tributário. Caso\risto não seja feito poderão "
    "ocorrer erros na geração da nota fiscal.");

// QChar::isDigit also accepts the decimal digits of other scripts, so the limit below 128 leaves
// just 0 to 9. The empty test must come first, because keys such as the arrows carry no text and
// at(0) would have no character to read.
bool teclaDigitoRegime(const QKeyEvent* k)
{
    return !k->text().isEmpty() && k->text().at(0).isDigit() && k->text().at(0).unicode() < 128;
}

}  // namespace

// Form becomes the QObject parent and so deletes this object. Its edits, check boxes and radio
// groups must exist before this runs, since the constructor moves some of them, reads their text
// and connects to their signals.
TRegimeTributarioFilial::TRegimeTributarioFilial(TCadFili& Form, QFormLayout* DadosGerais, QFormLayout* Complemento)
    : QObject(&Form), f_(Form)
{
    QWidget* pagina = f_.TbComplemento;
    gbPadraoSimples = new QGroupBox(QStringLiteral(" Filial Optante pelo Simples "), pagina);
    gbPadraoSimples->setObjectName(QStringLiteral("gbPadraoSimples"));
    lblPadraoSimples =
        new QLabel(QStringLiteral("No cadastramento de produtos, utilizar como padrão:"), gbPadraoSimples);
    lblCst = new QLabel(QStringLiteral("CST"), gbPadraoSimples);
    lblCst->setObjectName(QStringLiteral("lblCst"));
    lblCsosn = new QLabel(QStringLiteral("CSOSN"), gbPadraoSimples);
    lblCsosn->setObjectName(QStringLiteral("lblCsosn"));
    // The form created this edit; under the group box it is laid out there and is disabled along
    // with the group.
    f_.edtCst->setParent(gbPadraoSimples);
    f_.edtCst->setToolTip(QStringLiteral("Código de Situação Tributária (CST do ICMS)"));
    f_.edtCsosn->setParent(gbPadraoSimples);
    f_.edtCsosn->setToolTip(QStringLiteral("Código de Situação da Operação no Simples Nacional (CSOSN)"));
    auto* ls = new QVBoxLayout(gbPadraoSimples);
    ls->addWidget(lblPadraoSimples);
    auto* codigos = new QHBoxLayout;
    codigos->addWidget(lblCst);
    codigos->addWidget(f_.edtCst);
    codigos->addWidget(lblCsosn);
    codigos->addWidget(f_.edtCsosn);
    ls->addLayout(codigos);
    Complemento->addRow(gbPadraoSimples);

    auto* gbDCTF = new QGroupBox(QStringLiteral("Código Receita DCTF Padrão"), pagina);
    gbDCTF->setObjectName(QStringLiteral("gbDCTF"));
    dblkcbbMostraDCTFPis = new QComboBox(gbDCTF);
    dblkcbbMostraDCTFPis->setObjectName(QStringLiteral("dblkcbbMostraDCTFPis"));
    dblkcbbMostraDCTFCOFINS = new QComboBox(gbDCTF);
    dblkcbbMostraDCTFCOFINS->setObjectName(QStringLiteral("dblkcbbMostraDCTFCOFINS"));
    f_.edtDCTFPIS->setParent(gbDCTF);
    f_.edtDCTFCOFINS->setParent(gbDCTF);
    auto* fd = new QFormLayout(gbDCTF);
    auto linhaDCTF = [fd](const QString& Rotulo, QLineEdit* Campo, QComboBox* Lista) {
        auto* l = new QHBoxLayout;
        l->addWidget(Campo);
        l->addWidget(Lista, 1);
        fd->addRow(Rotulo, l);
    };
    linhaDCTF(QStringLiteral("PIS"), f_.edtDCTFPIS, dblkcbbMostraDCTFPis);
    linhaDCTF(QStringLiteral("COFINS"), f_.edtDCTFCOFINS, dblkcbbMostraDCTFCOFINS);
    Complemento->addRow(gbDCTF);

    btnIcmsIncideDifal = new QPushButton(QStringLiteral("?"), pagina);
    btnIcmsIncideDifal->setObjectName(QStringLiteral("btnIcmsIncideDifal"));
    btnIcmsIncideDifal->setAutoDefault(false);
    // The row is -1 when the check box is not in this layout, and the help button then goes to the
    // end. Otherwise it takes the row just below: a check box on row 4 puts the button on row 5.
    int linha = -1;
    QFormLayout::ItemRole papel;
    Complemento->getWidgetPosition(f_.chkIcmsIncideDifal, &linha, &papel);
    Complemento->insertRow(linha < 0 ? Complemento->rowCount() : linha + 1, btnIcmsIncideDifal);

    // labelForField gives null when the field has no label in this layout, hence the tests before
    // the label is used.
    lblCFOPNotaSerieD = qobject_cast<QLabel*>(DadosGerais->labelForField(f_.CFOPNotaSerieD));
    if (lblCFOPNotaSerieD)
        lblCFOPNotaSerieD->setObjectName(QStringLiteral("lblCFOPNotaSerieD"));
    f_.CFOPNotaSerieD->setToolTip(QStringLiteral("CFOP para nota fiscal de saída serie \"D\" no Livros Fiscais"));
    // Field and label show while the series holds something other than blanks. The direct call
    // after the connect sets the starting state, since textChanged does not fire for text that was
    // there before.
    auto mostraCfop = [this] {
        const bool mostra = !f_.SerieSintegraD->text().trimmed().isEmpty();
        f_.CFOPNotaSerieD->setVisible(mostra);
        if (lblCFOPNotaSerieD)
            lblCFOPNotaSerieD->setVisible(mostra);
    };
    connect(f_.SerieSintegraD, &QLineEdit::textChanged, this, mostraCfop);
    mostraCfop();
    // setText fires textChanged again, but the second pass finds nothing left to strip and stops.
    // Typing "5a10" gives "510" on the first pass and no change on the second. The comparison also
    // avoids a needless setText, which would move the cursor to the end.
    connect(f_.CFOPNotaSerieD, &QLineEdit::textChanged, this, [this](const QString& t) {
        const QString digitos = FSomenteDigitos(t);
        if (digitos != t)
            f_.CFOPNotaSerieD->setText(digitos);
    });

    // QRadioButton emits clicked for a press and not for setChecked, so values set that way do not
    // run these handlers. That is why AoHabilitarCampos has to work out the enabling separately.
    for (int i = 0; i < f_.rgRegimeTribut->Count(); ++i)
        connect(f_.rgRegimeTribut->Botao(i), &QRadioButton::clicked, this, [this] { rgRegimeTributClick(); });
    for (int i = 0; i < f_.rgDetalheRegNormal->Count(); ++i)
        connect(f_.rgDetalheRegNormal->Botao(i), &QRadioButton::clicked, this, [this] { rgDetalheRegNormalClick(); });
    for (int i = 0; i < f_.rgFormaApuracao->Count(); ++i)
        connect(f_.rgFormaApuracao->Botao(i), &QRadioButton::clicked, this, [this] { rgFormaApuracaoClick(); });

    // The code fields and their lists follow each other.
    auto ligaDCTF = [this](QLineEdit* Campo, QComboBox* Lista) {
        // textChanged also fires for setText, so a code put in by the program moves the list too.
        // findData gives -1 for an unknown or half-typed code, which leaves the list with nothing
        // chosen.
        connect(Campo, &QLineEdit::textChanged, this,
                [Lista](const QString& t) { Lista->setCurrentIndex(Lista->findData(t.trimmed())); });
        // activated is emitted for the user's choice and not for setCurrentIndex. The connection
        // above therefore cannot write back into the field and wipe out a code still being typed.
        connect(Lista, qOverload<int>(&QComboBox::activated), this,
                [Campo, Lista](int i) { Campo->setText(Lista->itemData(i).toString()); });
    };
    ligaDCTF(f_.edtDCTFPIS, dblkcbbMostraDCTFPis);
    ligaDCTF(f_.edtDCTFCOFINS, dblkcbbMostraDCTFCOFINS);
    // A failed read is reported and the form still opens. The list concerned stays empty, so
    // validaDCTF then finds no match for a typed code. A failure on the PIS list also skips the
    // COFINS one.
    try {
        carregaListaDCTF(dblkcbbMostraDCTFPis, QStringLiteral("P"));
        carregaListaDCTF(dblkcbbMostraDCTFCOFINS, QStringLiteral("C"));
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
    connect(btnIcmsIncideDifal, &QPushButton::clicked, this, [this] { btnIcmsIncideDifalClick(); });

    // The keys these fields take; Enter goes through the register (TrataSaida).
    for (QLineEdit* e : {f_.edtCst, f_.edtCsosn, f_.edtDCTFPIS, f_.edtDCTFCOFINS})
        e->installEventFilter(this);
}

// Each entry shows descricao and carries codigo as its item data, which is the value that findData
// looks for in the field connections and in validaDCTF.
void TRegimeTributarioFilial::carregaListaDCTF(QComboBox* Lista, const QString& PisCofins)
{
    Lista->clear();
    for (const auto& [codigo, descricao] : tributosFilial::CodigosDCTF(dbMovanta::atual(), PisCofins))
        Lista->addItem(descricao, codigo);
    // A combo box selects its first entry by itself when it is filled. Without this line, the list
    // beside an empty field would show a code nobody picked.
    Lista->setCurrentIndex(-1);
}

// The children are set as well as the group because Qt keeps a widget that was disabled on its own
// disabled when its parent is enabled again.
void TRegimeTributarioFilial::PHabilitaPadraoSimples(bool Habilita)
{
    for (QWidget* w : {static_cast<QWidget*>(gbPadraoSimples), static_cast<QWidget*>(lblPadraoSimples),
                       static_cast<QWidget*>(lblCst), static_cast<QWidget*>(f_.edtCst),
                       static_cast<QWidget*>(lblCsosn), static_cast<QWidget*>(f_.edtCsosn)})
        w->setEnabled(Habilita);
}

// Index 0 is Simples and 1 is the normal regime; with neither chosen, nothing changes. Each branch
// empties the other regime's fields as it disables them, so switching loses data: going from 1 to
// 0 and back leaves the DCTF codes blank and no detail chosen.
void TRegimeTributarioFilial::rgRegimeTributClick()
{
    const bool normal = f_.rgRegimeTribut->ItemIndex() == 1;
    const bool simples = f_.rgRegimeTribut->ItemIndex() == 0;
    if (normal) {
        // The apuration group is not enabled here, because it depends on the detail as well;
        // rgDetalheRegNormalClick opens it once detail 0 is chosen.
        f_.rgDetalheRegNormal->setEnabled(true);
        PHabilitaPadraoSimples(false);
        f_.edtCst->clear();
        f_.edtCsosn->clear();
        for (QWidget* w : {static_cast<QWidget*>(f_.edtDCTFPIS), static_cast<QWidget*>(f_.edtDCTFCOFINS),
                           static_cast<QWidget*>(dblkcbbMostraDCTFPis), static_cast<QWidget*>(dblkcbbMostraDCTFCOFINS)})
            w->setEnabled(true);
        f_.ckbExcSublimite->setEnabled(false);
        f_.ckbExcSublimite->setChecked(false);
    } else if (simples) {
        f_.rgDetalheRegNormal->SetItemIndex(-1);
        f_.rgDetalheRegNormal->setEnabled(false);
        // FValidaConfirmacao looks at this index without testing the regime, so a 0 left behind
        // here would raise the cash-regime warning for a Simples branch.
        f_.rgFormaApuracao->SetItemIndex(-1);
        f_.rgFormaApuracao->setEnabled(false);
        PHabilitaPadraoSimples(true);
        f_.edtDCTFPIS->clear();
        f_.edtDCTFCOFINS->clear();
        for (QComboBox* c : {dblkcbbMostraDCTFPis, dblkcbbMostraDCTFCOFINS})
            c->setCurrentIndex(-1);
        for (QWidget* w : {static_cast<QWidget*>(f_.edtDCTFPIS), static_cast<QWidget*>(f_.edtDCTFCOFINS),
                           static_cast<QWidget*>(dblkcbbMostraDCTFPis), static_cast<QWidget*>(dblkcbbMostraDCTFCOFINS)})
            w->setEnabled(false);
        f_.ckbExcSublimite->setEnabled(true);
    }
}

// Detail 1 takes no apuration form, so an earlier choice is dropped and the group closed. Detail 0
// opens the group, and the confirmation then insists on a choice.
void TRegimeTributarioFilial::rgDetalheRegNormalClick()
{
    if (f_.rgDetalheRegNormal->ItemIndex() == 1) {
        f_.rgFormaApuracao->SetItemIndex(-1);
        f_.rgFormaApuracao->setEnabled(false);
    } else if (f_.rgDetalheRegNormal->ItemIndex() == 0) {
        f_.rgFormaApuracao->setEnabled(true);
    }
}

void TRegimeTributarioFilial::rgFormaApuracaoClick()
{
    // Reached only by the user's click on the group, so the group has the focus.
    if (!AvisoRegimeCaixaExibido && f_.rgRegimeTribut->ItemIndex() == 1 &&
        f_.rgFormaApuracao->ItemIndex() == 0)
        PAvisoRegimeCaixa();
}

void TRegimeTributarioFilial::PAvisoRegimeCaixa()
{
    // Both callers test the flag already; testing it here too keeps a direct call from showing the
    // warning twice.
    if (AvisoRegimeCaixaExibido)
        return;
    TMessageUtil::MostrarInformacao(kAvisoRegimeCaixa);
    AvisoRegimeCaixaExibido = true;
}

// The tab changes first because a field on a hidden page cannot take the focus. Clearing applies
// to line edits alone, and for a DCTF field it also resets the list beside it through textChanged.
void TRegimeTributarioFilial::aviso(const QString& Msg, QWidget* Pagina, QWidget* Campo, bool Limpar)
{
    f_.PageControl1->setCurrentWidget(Pagina);
    if (Limpar)
        if (auto* e = qobject_cast<QLineEdit*>(Campo))
            e->clear();
    TMessageUtil::MostrarAlerta(Msg, Campo);
}

// An empty code passes, so the Simples defaults are optional. Otherwise the result of FStrZero is
// written back before the lookup, and the field shows exactly the code that was searched for. On a
// miss the field is emptied. Existe is a plain function pointer, which lets CST (3 digits) and
// CSOSN (4 digits) share this body.
bool TRegimeTributarioFilial::validaCodigoSimples(QLineEdit* Campo, int Digitos,
                                                  bool (*Existe)(TCustomConnection*, const QString&),
                                                  const QString& Mensagem)
{
    const QString texto = Campo->text().trimmed();
    if (texto.isEmpty())
        return true;
    const QString codigo = FStrZero(texto, Digitos);
    Campo->setText(codigo);
    if (Existe(dbMovanta::atual(), codigo))
        return true;
    aviso(Mensagem, f_.TbComplemento, Campo, true);
    return false;
}

bool TRegimeTributarioFilial::FValidaCstPadrao()
{
    return validaCodigoSimples(f_.edtCst, 3, &tributosFilial::CstExiste,
                               QStringLiteral("Código tributário não cadastrado."));
}

bool TRegimeTributarioFilial::FValidaCsosnPadrao()
{
    return validaCodigoSimples(f_.edtCsosn, 4, &tributosFilial::CsosnExiste, QStringLiteral("CSOSN não cadastrado."));
}

// A disabled field passes unread, which is how a Simples branch gets through the confirmation
// without DCTF codes. In an enabled field, a blank passes when the field is being left but fails
// on confirmation.
bool TRegimeTributarioFilial::validaDCTF(QLineEdit* Campo, QComboBox* Lista, bool DeSaida, const QString& Nome)
{
    if (!Campo->isEnabled())
        return true;
    const QString texto = Campo->text().trimmed();
    if (texto.isEmpty()) {
        if (DeSaida)
            return true;
        aviso(QStringLiteral("Código de DCTF ") + Nome + QStringLiteral(" está em branco!"), f_.TbComplemento, Campo,
              true);
        return false;
    }
    const QString codigo = tributosFilial::FCompletaCodigoDCTF(texto);
    // Writing the completed code back also selects its entry in the list through textChanged. The
    // check uses the list loaded by the constructor and runs no new query, so a code registered
    // after the form was built is not found.
    Campo->setText(codigo);
    if (Lista->findData(codigo) >= 0)
        return true;
    aviso(QStringLiteral("Código de DCTF ") + Nome + QStringLiteral(" não cadastrado."), f_.TbComplemento, Campo, true);
    return false;
}

bool TRegimeTributarioFilial::FValidaDCTFPis(bool DeSaida)
{
    return validaDCTF(f_.edtDCTFPIS, dblkcbbMostraDCTFPis, DeSaida, QStringLiteral("PIS"));
}

bool TRegimeTributarioFilial::FValidaDCTFCofins(bool DeSaida)
{
    return validaDCTF(f_.edtDCTFCOFINS, dblkcbbMostraDCTFCOFINS, DeSaida, QStringLiteral("COFINS"));
}

// The two parameters exclude each other, so this passes only while ImprimeReceberPDV answers false
// for the company. It leaves the "Usar IPI" box as it is; the caller has to act on a false result.
bool TRegimeTributarioFilial::FPermiteUsarIPI(const QString& CodEmpresa)
{
    if (!tributosFilial::ImprimeReceberPDV(CodEmpresa))
        return true;
    TMessageUtil::MostrarInformacao(QStringLiteral(
        "O parâmetro \"Usar IPI\" não poderá ser habilitado, porque já foi habilitado o parâmetro \r\"Imprimir o "
        "receber do PDV quando o mesmo for importado para nota fiscal\" \rlocalizado em: Cadastro -> Parâmetros -> "
        "NF-e, aba DANFE."));
    return false;
}

void TRegimeTributarioFilial::btnIcmsIncideDifalClick()
{
    TMessageUtil::MostrarInformacao(QStringLiteral(
        "Esse parâmetro serve para atender ao convênio ICMS 110/07, que permite que o ICMS incida sobre o cálculo da "
        "DIFAL mesmo que não esteja destacado.\r\rOs requisitos para que a DIFAL seja destacada nessa situação "
        "são:\r- CST do item do tipo X60.\r- Tipo de operação da nota com início \"6\"(interestadual).\r- "
        "Destinatário da nota com estado diferente do emissor.\r- Cliente da nota: não contribuinte do ICMS e "
        "consumidor final."));
}

// Unlike rgRegimeTributClick, this clears nothing, so a branch opened for alteration keeps its
// codes. With no regime chosen (-1), all of these controls end up disabled. The apuration group
// needs both regime 1 and detail 0.
void TRegimeTributarioFilial::AoHabilitarCampos()
{
    const bool simples = f_.rgRegimeTribut->ItemIndex() == 0;
    const bool normal = f_.rgRegimeTribut->ItemIndex() == 1;
    f_.ckbExcSublimite->setEnabled(simples);
    for (QWidget* w : {static_cast<QWidget*>(f_.edtDCTFPIS), static_cast<QWidget*>(f_.edtDCTFCOFINS),
                       static_cast<QWidget*>(dblkcbbMostraDCTFPis), static_cast<QWidget*>(dblkcbbMostraDCTFCOFINS)})
        w->setEnabled(normal);
    PHabilitaPadraoSimples(simples);
    f_.rgDetalheRegNormal->setEnabled(normal);
    f_.rgFormaApuracao->setEnabled(normal && f_.rgDetalheRegNormal->ItemIndex() == 0);
}

// Stops at the first failure, so the order decides which message the user sees. The detail is
// tested before the apuration form because the form is required only under detail 0: regime 1,
// detail 0 and form -1 pass the first test and stop at the second.
bool TRegimeTributarioFilial::FValidaConfirmacao()
{
    if (f_.rgRegimeTribut->ItemIndex() == 1 && f_.rgDetalheRegNormal->ItemIndex() < 0) {
        f_.PageControl1->setCurrentWidget(f_.TbDadosGerais);
        TMessageUtil::MostrarAlerta(QStringLiteral("Detalhe do regime não informado."), f_.rgDetalheRegNormal);
        return false;
    }
    if (f_.rgRegimeTribut->ItemIndex() == 1 && f_.rgDetalheRegNormal->ItemIndex() == 0 &&
        f_.rgFormaApuracao->ItemIndex() < 0) {
        f_.PageControl1->setCurrentWidget(f_.TbDadosGerais);
        // A disabled group cannot take the focus, so no control is named in that case.
        TMessageUtil::MostrarAlerta(QStringLiteral("Forma de apuração não informada."),
                                    f_.rgFormaApuracao->isEnabled() ? f_.rgFormaApuracao : nullptr);
        return false;
    }
    // This informs and does not block. It catches a form value that was already set when the
    // screen opened and that nobody clicked, which rgFormaApuracaoClick would miss.
    if (!AvisoRegimeCaixaExibido && f_.rgFormaApuracao->ItemIndex() == 0)
        PAvisoRegimeCaixa();
    if (f_.rgRegimeTribut->ItemIndex() == 0) {
        if (!f_.edtCst->text().trimmed().isEmpty() && !FValidaCstPadrao())
            return false;
        if (!f_.edtCsosn->text().trimmed().isEmpty() && !FValidaCsosnPadrao())
            return false;
    }
    // The short circuit keeps COFINS from raising a second message when PIS has already failed.
    if (!FValidaDCTFPis(false) || !FValidaDCTFCofins(false))
        return false;
    if (f_.UsarIPI->isChecked() && !FPermiteUsarIPI(f_.CodEmpresa->text()))
        return false;
    return true;
}

// The regime tested is that of the logged-in branch, which need not be the one on screen. Standard
// exceptions end here as an alert, so a failed check does not disturb the caller, whose record is
// already confirmed.
void TRegimeTributarioFilial::PVerificaRegimeNFe()
{
    try {
        if (tributosFilial::FRegimeConflitaNFe(TFrmBasico::ConexaoPrincipal(), ValoresLogin().FilialLogada))
            TMessageUtil::MostrarAlerta(kAvisoConflitoNFe);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
}

// The return value says whether Campo is handled here, and Passou whether the user may move on.
// Passou is not written when the answer is false, so it should be read only after true.
bool TRegimeTributarioFilial::TrataSaida(QLineEdit* Campo, bool& Passou)
{
    if (Campo == f_.edtCst)
        Passou = FValidaCstPadrao();
    else if (Campo == f_.edtCsosn)
        Passou = FValidaCsosnPadrao();
    else if (Campo == f_.edtDCTFPIS || Campo == f_.edtDCTFCOFINS) {
        Passou = Campo == f_.edtDCTFPIS ? FValidaDCTFPis(true) : FValidaDCTFCofins(true);
        // An empty code opens its list instead of moving on.
        if (Passou && Campo->text().isEmpty()) {
            (Campo == f_.edtDCTFPIS ? dblkcbbMostraDCTFPis : dblkcbbMostraDCTFCOFINS)->showPopup();
            Passou = false;
        }
    } else {
        return false;
    }
    return true;
}

// The cast to QLineEdit holds because the constructor installs this filter on line edits alone;
// installing it on another kind of widget would break that. Returning true swallows the key, while
// the base implementation returns false and lets it through.
bool TRegimeTributarioFilial::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() != QEvent::KeyPress)
        return QObject::eventFilter(Objeto, Evento);
    auto* k = static_cast<QKeyEvent*>(Evento);
    auto* campo = static_cast<QLineEdit*>(Objeto);
    const bool dctf = campo == f_.edtDCTFPIS || campo == f_.edtDCTFCOFINS;
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        return QObject::eventFilter(Objeto, Evento);
    // This applies to an empty field only; with a code typed, Down carries no text and passes
    // through further below.
    if (dctf && k->key() == Qt::Key_Down && campo->text().isEmpty()) {
        (campo == f_.edtDCTFPIS ? dblkcbbMostraDCTFPis : dblkcbbMostraDCTFCOFINS)->showPopup();
        return true;
    }
    // Only digits and backspace reach the code fields (and Esc the DCTF ones).
    if (k->key() == Qt::Key_Backspace || (dctf && k->key() == Qt::Key_Escape) || teclaDigitoRegime(k))
        return QObject::eventFilter(Objeto, Evento);
    if (k->text().isEmpty())
        return QObject::eventFilter(Objeto, Evento);  // movement keys
    return true;
}
