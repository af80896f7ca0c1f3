/*
 * Adds the Simples and DCTF groups to layouts the register passes in, then reacts to clicks,
 * typing and key presses on controls that largely belong to the register form. A click on the
 * regime or its detail empties values that no longer apply and switches fields on or off, while
 * AoHabilitarCampos derives the enabled states from the current choices and empties nothing. The
 * validations hold no rules of their own: they wrap a call to Checagens() in a lambda and return
 * what f_.Checa answers. The values themselves stay in the register's widgets, so there is no
 * second copy to keep in step.
 */
#include "access/filiais/screens/cad_fili_regime_tributario.h"

#include "access/filiais/screens/cad_fili.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/radio_group.h"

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

// isDigit also accepts decimal digits of other scripts, so the limit of 128 narrows it to 0 to 9:
// "7" (code 55) passes, an Arabic-Indic three (code 1635) does not. A key without text answers
// false before at(0) is reached.
bool teclaDigitoRegime(const QKeyEvent* k)
{
    return !k->text().isEmpty() && k->text().at(0).isDigit() && k->text().at(0).unicode() < 128;
}

}  // namespace

// Parenting to the form ties this object's life to it, which the reference f_ relies on. The
// layouts and the register's fields used below must already exist, since the constructor moves,
// looks up and connects them.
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
    // The code fields are created by the register and move into this box, so they are laid out and
    // disabled together with the group.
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
    int linha = -1;
    QFormLayout::ItemRole papel;
    // linha stays -1 when the check box is not in this layout, and the button then goes to the
    // end. With the check box in row 4, the button is inserted as row 5.
    Complemento->getWidgetPosition(f_.chkIcmsIncideDifal, &linha, &papel);
    Complemento->insertRow(linha < 0 ? Complemento->rowCount() : linha + 1, btnIcmsIncideDifal);

    // The row may have no QLabel, which leaves this pointer null, so the later uses test it first.
    lblCFOPNotaSerieD = qobject_cast<QLabel*>(DadosGerais->labelForField(f_.CFOPNotaSerieD));
    if (lblCFOPNotaSerieD)
        lblCFOPNotaSerieD->setObjectName(QStringLiteral("lblCFOPNotaSerieD"));
    f_.CFOPNotaSerieD->setToolTip(QStringLiteral("CFOP para nota fiscal de saída serie \"D\" no Livros Fiscais"));
    auto mostraCfop = [this] {
        const bool mostra = !f_.SerieSintegraD->text().trimmed().isEmpty();
        f_.CFOPNotaSerieD->setVisible(mostra);
        if (lblCFOPNotaSerieD)
            lblCFOPNotaSerieD->setVisible(mostra);
    };
    connect(f_.SerieSintegraD, &QLineEdit::textChanged, this, mostraCfop);
    // textChanged comes only with a change, so this first call sets the visibility for the text
    // already present.
    mostraCfop();
    connect(f_.CFOPNotaSerieD, &QLineEdit::textChanged, this, [this](const QString& t) {
        // setText raises textChanged again from inside this handler. The comparison ends that
        // nested call once filtering no longer changes the text.
        const QString digitos = FSomenteDigitos(t);
        if (digitos != t)
            f_.CFOPNotaSerieD->setText(digitos);
    });

    // clicked comes from the user's click and not from setChecked, so a choice set that way does
    // not run the clearing done in these handlers.
    for (int i = 0; i < f_.rgRegimeTribut->Count(); ++i)
        connect(f_.rgRegimeTribut->Botao(i), &QRadioButton::clicked, this, [this] { rgRegimeTributClick(); });
    for (int i = 0; i < f_.rgDetalheRegNormal->Count(); ++i)
        connect(f_.rgDetalheRegNormal->Botao(i), &QRadioButton::clicked, this, [this] { rgDetalheRegNormalClick(); });
    for (int i = 0; i < f_.rgFormaApuracao->Count(); ++i)
        connect(f_.rgFormaApuracao->Botao(i), &QRadioButton::clicked, this, [this] { rgFormaApuracaoClick(); });

    // The code fields and their lists follow each other.
    auto ligaDCTF = [this](QLineEdit* Campo, QComboBox* Lista) {
        // A code that is not in the list makes findData answer -1, which leaves the list with no
        // selection instead of an old description.
        connect(Campo, &QLineEdit::textChanged, this,
                [Lista](const QString& t) { Lista->setCurrentIndex(Lista->findData(t.trimmed())); });
        // activated is raised by the user's pick and not by setCurrentIndex, which keeps the two
        // connections from calling each other in a circle.
        connect(Lista, qOverload<int>(&QComboBox::activated), this,
                [Campo, Lista](int i) { Campo->setText(Lista->itemData(i).toString()); });
    };
    ligaDCTF(f_.edtDCTFPIS, dblkcbbMostraDCTFPis);
    ligaDCTF(f_.edtDCTFCOFINS, dblkcbbMostraDCTFCOFINS);
    try {
        carregaListaDCTF(dblkcbbMostraDCTFPis, QStringLiteral("P"));
        carregaListaDCTF(dblkcbbMostraDCTFCOFINS, QStringLiteral("C"));
    } catch (const std::exception& e) {
        // A failed load becomes an alert and the constructor goes on. If the PIS load fails, the
        // COFINS one is skipped and both lists stay empty.
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
    connect(btnIcmsIncideDifal, &QPushButton::clicked, this, [this] { btnIcmsIncideDifalClick(); });

    // The keys these fields take; Enter goes through the register (TrataSaida).
    for (QLineEdit* e : {f_.edtCst, f_.edtCsosn, f_.edtDCTFPIS, f_.edtDCTFCOFINS})
        e->installEventFilter(this);
}

// Each item shows the description and carries the code as its data, which the links made in the
// constructor search and read. Clearing first keeps a repeated load from doubling the items.
void TRegimeTributarioFilial::carregaListaDCTF(QComboBox* Lista, const QString& PisCofins)
{
    Lista->clear();
    for (const auto& [codigo, descricao] : f_.Checagens().CodigosDCTF(PisCofins))
        Lista->addItem(descricao, codigo);
    // The first item added to an empty combo box becomes current by itself; -1 takes that back, so
    // no code looks chosen.
    Lista->setCurrentIndex(-1);
}

// Enabling the box does not revive a child that was disabled by its own setEnabled, so each widget
// is set along with the box.
void TRegimeTributarioFilial::PHabilitaPadraoSimples(bool Habilita)
{
    for (QWidget* w : {static_cast<QWidget*>(gbPadraoSimples), static_cast<QWidget*>(lblPadraoSimples),
                       static_cast<QWidget*>(lblCst), static_cast<QWidget*>(f_.edtCst),
                       static_cast<QWidget*>(lblCsosn), static_cast<QWidget*>(f_.edtCsosn)})
        w->setEnabled(Habilita);
}

// Index 0 is Simples and 1 the normal regime; with any other index nothing changes. Each branch
// empties the other regime's codes as well as disabling their fields: a PIS code typed under the
// normal regime is gone after a click on Simples, and clicking back does not restore it.
void TRegimeTributarioFilial::rgRegimeTributClick()
{
    const bool normal = f_.rgRegimeTribut->ItemIndex() == 1;
    const bool simples = f_.rgRegimeTribut->ItemIndex() == 0;
    if (normal) {
        // The apuration group is not enabled here; it waits for detail 0 in
        // rgDetalheRegNormalClick.
        f_.rgDetalheRegNormal->setEnabled(true);
        PHabilitaPadraoSimples(false);
        f_.edtCst->clear();
        f_.edtCsosn->clear();
        for (QWidget* w : {static_cast<QWidget*>(f_.edtDCTFPIS), static_cast<QWidget*>(f_.edtDCTFCOFINS),
                           static_cast<QWidget*>(dblkcbbMostraDCTFPis), static_cast<QWidget*>(dblkcbbMostraDCTFCOFINS)})
            w->setEnabled(true);
        f_.ckbExcSublimite->setEnabled(false);
        // Disabling alone would keep the tick where the user can no longer remove it.
        f_.ckbExcSublimite->setChecked(false);
    } else if (simples) {
        f_.rgDetalheRegNormal->SetItemIndex(-1);
        f_.rgDetalheRegNormal->setEnabled(false);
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

// Detail 0 opens the apuration group, detail 1 empties and closes it, and no detail chosen leaves
// it as it is.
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
    f_.Checa([this](TCamposFilial& C) { return f_.Checagens().rgFormaApuracaoClick(C); });
}

// The rule needs no fields, so the lambda ignores its argument. Checa's answer is dropped, so the
// caller cannot tell how the check went.
void TRegimeTributarioFilial::PAvisoRegimeCaixa()
{
    f_.Checa([this](TCamposFilial&) { return f_.Checagens().PAvisoRegimeCaixa(); });
}

bool TRegimeTributarioFilial::FValidaCstPadrao()
{
    return f_.Checa([this](TCamposFilial& C) { return f_.Checagens().FValidaCstPadrao(C); });
}

bool TRegimeTributarioFilial::FValidaCsosnPadrao()
{
    return f_.Checa([this](TCamposFilial& C) { return f_.Checagens().FValidaCsosnPadrao(C); });
}

bool TRegimeTributarioFilial::FValidaDCTFPis(bool DeSaida)
{
    return f_.Checa([this, DeSaida](TCamposFilial& C) { return f_.Checagens().FValidaDCTFPis(C, DeSaida); });
}

bool TRegimeTributarioFilial::FValidaDCTFCofins(bool DeSaida)
{
    return f_.Checa([this, DeSaida](TCamposFilial& C) { return f_.Checagens().FValidaDCTFCofins(C, DeSaida); });
}

// CodEmpresa is captured by reference, so the lambda must not be kept beyond this call.
bool TRegimeTributarioFilial::FPermiteUsarIPI(const QString& CodEmpresa)
{
    return f_.Checa([this, &CodEmpresa](TCamposFilial&) { return f_.Checagens().FPermiteUsarIPI(CodEmpresa); });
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

// Values are left alone here, so enabling the fields of a loaded branch does not wipe its codes.
// The normal regime with detail 1 enables the DCTF fields and the detail but not the apuration
// group; with no regime chosen, everything handled here is disabled.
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

bool TRegimeTributarioFilial::FValidaConfirmacao()
{
    return f_.Checa([this](TCamposFilial& C) { return f_.Checagens().FValidaConfirmacao(C); });
}

void TRegimeTributarioFilial::PVerificaRegimeNFe()
{
    f_.Checa([this](TCamposFilial&) { return f_.Checagens().PVerificaRegimeNFe(); });
}

// Passou is written only when the return value is true; after false it still holds whatever the
// caller put there.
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

// Returning true swallows the key, while QObject::eventFilter answers false and lets it go on to
// the field: "5" arrives, "A" does not.
bool TRegimeTributarioFilial::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() != QEvent::KeyPress)
        return QObject::eventFilter(Objeto, Evento);
    auto* k = static_cast<QKeyEvent*>(Evento);
    // The constructor installs this filter on four QLineEdit objects, which is what makes the cast
    // valid; watching another kind of widget would break it.
    auto* campo = static_cast<QLineEdit*>(Objeto);
    const bool dctf = campo == f_.edtDCTFPIS || campo == f_.edtDCTFCOFINS;
    // Enter carries text of its own, so without this early exit the last return would swallow it.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        return QObject::eventFilter(Objeto, Evento);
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
