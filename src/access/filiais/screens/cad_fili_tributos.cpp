// The branch register's tab "Tributos": the referenced process behind the
// exclusion of ICMS from the PIS/COFINS base (SPED record C111) and the
// branch's tax characteristic from the tax-data partner.

#include "access/filiais/screens/cad_fili.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The handler may be unset, so callers test the returned value before calling it.
const Registro<TCadFili::CadastroProcesso>::Valor& cadastroProcessoFilial()
{
    return Registro<TCadFili::CadastroProcesso>::atual();
}

// An unset handler counts as the partner not being used, and the characteristic group stays
// hidden.
const Registro<TCadFili::UsoParceiroTributario>::Valor& usoParceiroTributarioFilial()
{
    return Registro<TCadFili::UsoParceiroTributario>::atual();
}

}  // namespace

// Arranges fields the form already owns, such as cbbOrigem and cmbProcesso, beside the ones
// created here. They must exist before this runs, and so must bo_, which supplies the tax
// characteristics.
void TCadFili::criarControlesTributos()
{
    // The cast gives null for any other kind of layout and the result is used untested, so
    // tsTributos needs its QVBoxLayout beforehand.
    auto* pagina = qobject_cast<QVBoxLayout*>(tsTributos->layout());
    grpC111 = new QGroupBox(
        QStringLiteral("Registro C111 - Processo Referenciado para Retirada do ICMS na base do\n PIS/COFINS"), tsTributos);
    grpC111->setObjectName(QStringLiteral("grpC111"));
    lblContOutrosProcessos = new QLabel(QStringLiteral("(0/20)"), grpC111);
    lblContOutrosProcessos->setObjectName(QStringLiteral("lblContOutrosProcessos"));
    btnCadProcesso = new QPushButton(QStringLiteral("+"), grpC111);
    btnCadProcesso->setObjectName(QStringLiteral("btnCadProcesso"));
    btnCadProcesso->setToolTip(QStringLiteral("Inclui processo referenciado"));
    btnCadProcesso->setAutoDefault(false);
    btnInfProcesso = new QPushButton(QStringLiteral("?"), grpC111);
    btnInfProcesso->setObjectName(QStringLiteral("btnInfProcesso"));
    btnInfProcesso->setAutoDefault(false);
    auto* fProcesso = new QFormLayout(grpC111);
    auto* linhaTransito = new QHBoxLayout;
    linhaTransito->addWidget(chkTransitoJulgado);
    linhaTransito->addStretch(1);
    linhaTransito->addWidget(btnInfProcesso);
    fProcesso->addRow(linhaTransito);
    fProcesso->addRow(QStringLiteral("Origem do processo"), cbbOrigem);
    auto* linhaProcesso = new QHBoxLayout;
    linhaProcesso->addWidget(cmbProcesso, 1);
    linhaProcesso->addWidget(btnCadProcesso);
    linhaProcesso->addWidget(edtNumProcesso, 1);
    linhaProcesso->addWidget(lblContOutrosProcessos);
    fProcesso->addRow(QStringLiteral("Identificação do processo ou ato concessório"), linhaProcesso);
    pagina->addWidget(grpC111);

    grpCaracTribut = new QGroupBox(QStringLiteral("Característica Tributária"), tsTributos);
    grpCaracTribut->setObjectName(QStringLiteral("grpCaracTribut"));
    cmbOpcoesTributarias = new QComboBox(grpCaracTribut);
    cmbOpcoesTributarias->setObjectName(QStringLiteral("cmbOpcoesTributarias"));
    (new QHBoxLayout(grpCaracTribut))->addWidget(cmbOpcoesTributarias);
    pagina->addWidget(grpCaracTribut);
    pagina->addStretch(1);

    // The list is filled and reset to -1 before its signal is connected below, so filling it does
    // not change CodCaracteristicaTributaria.
    for (const auto& [codigo, descricao] : bo_->CaracteristicasTributarias())
        cmbOpcoesTributarias->addItem(descricao, codigo);
    cmbOpcoesTributarias->setCurrentIndex(-1);
    bool usaParceiro = false;
    if (usoParceiroTributarioFilial())
        usaParceiro = usoParceiroTributarioFilial()();
    grpCaracTribut->setVisible(usaParceiro);

    // Wraps a member function so that an exception ends as an alert and does not escape into Qt's
    // event loop. btnCadProcessoClick relies on this when it throws.
    auto protegidoTributos = [this](void (TCadFili::*Acao)()) {
        return [this, Acao] {
            try {
                (this->*Acao)();
            } catch (const std::exception& e) {
                TMessageUtil::MostrarAlerta(MensagemDe(e));
            }
        };
    };
    // This signal also comes from changes made by code, hence the exit while mostrandoFilial_ is
    // set. On a user's pick it runs before activated, so the visible fields are already switched
    // when cbbOrigemClick reloads the list.
    connect(cbbOrigem, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (mostrandoFilial_)
            return;
        PExibeCamposProcesso();
        PFiltraProcessos();
    });
    connect(cbbOrigem, qOverload<int>(&QComboBox::activated), this, protegidoTributos(&TCadFili::cbbOrigemClick));
    connect(btnCadProcesso, &QPushButton::clicked, this, protegidoTributos(&TCadFili::btnCadProcessoClick));
    connect(btnInfProcesso, &QPushButton::clicked, this, protegidoTributos(&TCadFili::btnInfProcessoClick));
    // Typing "12345" shows (5/20). The 20 is just part of the label here and limits nothing.
    connect(edtNumProcesso, &QLineEdit::textChanged, this, [this](const QString& t) {
        lblContOutrosProcessos->setText(QStringLiteral("(%1/20)").arg(t.size()));
    });
    connect(cmbOpcoesTributarias, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        // A cleared selection or an item with blank text is ignored, so the code already held
        // stays.
        if (mostrandoFilial_ || i < 0 || cmbOpcoesTributarias->itemText(i).isEmpty())
            return;
        CodCaracteristicaTributaria = cmbOpcoesTributarias->itemData(i).toInt();
    });
    PExibeCamposProcesso();
}

int TCadFili::FIndiceOrigemProcesso(int Origem)
{
    return TChecagensFilial::FIndiceOrigemProcesso(Origem);
}

// The loaded list and the combo box are emptied together, so the box does not offer processes that
// are no longer in processos_.
void TCadFili::PLimpaProcessos()
{
    processos_.clear();
    cmbProcesso->clear();
}

// Rebuilds the combo box from the processes in memory; an empty NumReg shows them all. The
// selection is kept by Id, not by position: if Id 7 was chosen and the filter drops it, findData
// answers -1 and nothing is selected.
void TCadFili::mostraProcessos(const QString& NumReg)
{
    const QVariant escolhido = cmbProcesso->currentIndex() >= 0 ? cmbProcesso->currentData() : QVariant();
    cmbProcesso->clear();
    for (const TChecagensFilial::TProcesso& p : processos_)
        if (NumReg.isEmpty() || p.NumReg == NumReg)
            cmbProcesso->addItem(p.NumProc, p.Id);
    cmbProcesso->setCurrentIndex(escolhido.isValid() ? cmbProcesso->findData(escolhido) : -1);
}

// With PorOrigem the load is narrowed to the register of the chosen origin, and an origin without
// one leaves the list empty. Without it, Processos gets an empty register and what it returns is
// shown unfiltered.
void TCadFili::CarregaProcesso(bool PorOrigem)
{
    PLimpaProcessos();
    QString registro;
    if (PorOrigem) {
        registro = TChecagensFilial::RegistroDaOrigem(cbbOrigem->currentIndex());
        if (registro.isEmpty())
            return;
    }
    processos_ = checagens_->Processos(registro);
    mostraProcessos(registro);
}

// Filters what is already loaded, without another query. An origin without a register returns
// early, which also keeps the typed process number.
void TCadFili::PFiltraProcessos()
{
    const QString registro = TChecagensFilial::RegistroDaOrigem(cbbOrigem->currentIndex());
    if (registro.isEmpty())
        return;
    edtNumProcesso->clear();
    mostraProcessos(registro);
}

// Origins 0 and 1 pick from the list; any other index, including -1 for none, shows the typed
// number and its counter.
void TCadFili::PExibeCamposProcesso()
{
    const int indice = cbbOrigem->currentIndex();
    const bool lista = indice == 0 || indice == 1;
    cmbProcesso->setVisible(lista);
    btnCadProcesso->setVisible(lista);
    edtNumProcesso->setVisible(!lista);
    lblContOutrosProcessos->setVisible(!lista);
}

// The load is not narrowed by origin, so processos_ can serve a later change of origin; the filter
// then narrows just what is shown. Filtering first would work on the old list.
void TCadFili::cbbOrigemClick()
{
    cmbProcesso->setCurrentIndex(-1);
    CarregaProcesso(false);
    PFiltraProcessos();
}

void TCadFili::btnCadProcessoClick()
{
    const int indice = cbbOrigem->currentIndex();
    if (indice < 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Selecione uma origem do processo."), cbbOrigem);
        return;
    }
    const QString registro = TChecagensFilial::RegistroDaOrigem(indice);
    if (registro.isEmpty())
        return;
    if (!cadastroProcessoFilial())
        throw Exception(QStringLiteral("Rotina não implementada!"));
    // The reload has to follow this call for a newly registered process to appear. It leaves
    // processos_ with the current origin's register alone, until cbbOrigemClick loads without that
    // limit again.
    cadastroProcessoFilial()(this, registro);
    CarregaProcesso(true);
    cmbProcesso->setCurrentIndex(-1);
}

void TCadFili::btnInfProcessoClick()
{
    TMessageUtil::MostrarInformacao(QStringLiteral(
        "Para o abatimento do ICMS na base de cálculo do PIS/COFINS a informação do processo deixou de ser "
        "obrigatório.\rQuando informado, para efeitos de geração do SPED Contribuições:\r- Informar os dados do "
        "processo referenciado, para a geração do registro C111.\r- Para processo de origem igual a:\r     \"1 - "
        "Justiça Federal\", será gerado o Registro 1010 - Processo Referenciado - Ação Judicial correspondente.\r     "
        "\"3 - Secretaria da Receita Federal do Brasil\", será gerado o Registro 1020 - Processo Referenciado - "
        "Processo Administrativo correspondente.\r     \"9 - Outros\" deve informar o número de identificação do "
        "processo correspondente.\r\rEm caso de dúvidas para identificar se o processo está em trânsito julgado ou "
        "sua origem, favor entrar em contato com o contador responsável."));
}

bool TCadFili::FValidaProcessoC111()
{
    return checa(&TChecagensFilial::FValidaProcessoC111);
}

// The code is stored directly, so it is kept even when the list has no such item and shows no
// selection.
void TCadFili::selecionaCaracteristica(int Codigo)
{
    CodCaracteristicaTributaria = Codigo;
    // The flag stops the list's handler from writing the code back. Restoring the earlier value,
    // not false, keeps it set when the caller had already raised it.
    const bool mostrando = mostrandoFilial_;
    mostrandoFilial_ = true;
    cmbOpcoesTributarias->setCurrentIndex(cmbOpcoesTributarias->findData(Codigo));
    mostrandoFilial_ = mostrando;
}
