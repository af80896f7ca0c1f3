/*
 * Shows a customer's credit movements in a grid, with three totals below it that can be narrowed
 * to one branch. PageCreditoShow refills the grid and puts the branch combo back on its first
 * item. A later choice in the combo goes through cmbFiliaisChange to mostrarTotais, which reads
 * the totals again and leaves the grid alone. The totals come from their own query and are not
 * added up from the rows.
 */
#include "finance/history/screens/pagina_credito.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/sessao/valores_login.h"
#include "finance/history/pagamentos_historico.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QColor kVerdeDinheiro(0xC0, 0xDC, 0xC0);

QLabel* rotuloValor(QWidget* Pai, const QString& Nome)
{
    auto* rotulo = new QLabel(Pai);
    rotulo->setObjectName(Nome);
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rotulo->setMinimumWidth(100);
    return rotulo;
}

}  // namespace

TPaginaCredito::TPaginaCredito(TEstadoHistorico& Estado, QWidget* Pai)
    : TPaginaPagamentoBase(Estado, Pai, u"PageCredito"_s, u"Crédito"_s), qCredito_(std::make_unique<TClientDataSet>())
{
    auto* layout = new QVBoxLayout(widget_);
    gridCredito_ = NovaGrade(widget_, u"GridCredito"_s,
                             {{u"CODEMPRESA"_s, u"Filial"_s},
                              {u"DATAMOVIMENTO"_s, u"Data"_s},
                              {u"TIPODOCUMENTO"_s, u"Tipo"_s},
                              {u"DOCUMENTO"_s, u"Documento"_s},
                              {u"TIPOREGISTRO"_s, u"T.R."_s},
                              {u"DOCUMENTOBAIXA"_s, u"Doc. Baixa"_s},
                              {u"VALORGERADO"_s, u"Gerado"_s},
                              {u"VALORAPROVEITADO"_s, u"Aproveitado"_s}});
    gridCredito_->setToolTip(u"Os créditos de cor verde são da filial ativa no momento"_s);
    gridCredito_->DefinirDataSet(qCredito_.get());
    gridCredito_->CorFundo = [this](int Linha) {
        TCampoMemoria* empresa = qCredito_->FindField(u"CODEMPRESA"_s);
        // The row's code is trimmed before the comparison, so a padded "01 " still matches a
        // logged branch "01". The logged branch itself is compared as it stands.
        if (empresa && qCredito_->ValorNaLinha(Linha, empresa->Index()).toString().trimmed() ==
                           ValoresLogin().FilialLogada)
            return kVerdeDinheiro;
        return QColor();
    };
    layout->addWidget(gridCredito_, 1);

    auto* totais = new QGridLayout;
    totais->addWidget(new QLabel(u"Total Gerado"_s, widget_), 0, 0);
    credGer_ = rotuloValor(widget_, u"CredGer"_s);
    totais->addWidget(credGer_, 0, 1);
    totais->addWidget(new QLabel(u"Total Aproveitado"_s, widget_), 0, 2);
    credApv_ = rotuloValor(widget_, u"CredApv"_s);
    totais->addWidget(credApv_, 0, 3);
    totais->addWidget(new QLabel(u"Disponível"_s, widget_), 0, 4);
    credDis_ = rotuloValor(widget_, u"CredDis"_s);
    totais->addWidget(credDis_, 0, 5);
    totais->addWidget(new QLabel(u"Totalizar por filial"_s, widget_), 1, 0);
    cmbFiliais_ = new QComboBox(widget_);
    cmbFiliais_->setObjectName(u"cmbFiliais"_s);
    // Disabled while empty; PageCreditoShow enables it when it first fills the list.
    cmbFiliais_->setEnabled(false);
    totais->addWidget(cmbFiliais_, 1, 1, 1, 3);
    layout->addLayout(totais);
    QObject::connect(cmbFiliais_, &QComboBox::currentIndexChanged, widget_, [this](int) { cmbFiliaisChange(); });
}

TPaginaCredito::~TPaginaCredito()
{
    // Must run before qCredito_ is destroyed, as the grid and its colour function both refer to
    // it.
    LiberarWidget();
}

void TPaginaCredito::PageCreditoShow()
{
    // Adding the first item to an empty combo selects it, and setCurrentIndex can change the
    // selection too. Unblocked, either would run cmbFiliaisChange and an extra read of the totals.
    const QSignalBlocker bloqueio(cmbFiliais_);
    // The branches are read once, on the first showing; later showings find items in the list and
    // only reset the selection.
    if (cmbFiliais_->count() == 0) {
        cmbFiliais_->setEnabled(true);
        cmbFiliais_->addItem(TodasAsFiliais());
        for (const auto& [codigo, nome] : TConsultasHistoricoCreditos(Conexao()).Filiais())
            cmbFiliais_->addItem(ItemFilialCredito(codigo, nome));
    }
    cmbFiliais_->setCurrentIndex(0);

    PCopiaConsultaDataSet(Conexao(), TConsultasHistoricoCreditos::ConsultaCreditos(estado_.CodCliente), *qCredito_);
    PFormataCamposHistorico(*qCredito_);
    for (const QString& nome : {u"VALORGERADO"_s, u"VALORAPROVEITADO"_s})
        PMascaraCampoHistorico(*qCredito_, nome, u"#,##0.00"_s);
    gridCredito_->AtualizarColunas();
    // Called directly, because the blocked signal will not do it. It has to agree with index 0,
    // the item for all branches selected above.
    mostrarTotais({});
}

void TPaginaCredito::cmbFiliaisChange()
{
    // The branch is recovered from the item's text, so FilialDoItemCredito must understand what
    // ItemFilialCredito and TodasAsFiliais produce. A change to the item format has to be made on
    // both sides.
    mostrarTotais(FilialDoItemCredito(cmbFiliais_->currentText()));
}

void TPaginaCredito::mostrarTotais(const QString& Filial)
{
    const TTotaisCredito totais = TConsultasHistoricoCreditos(Conexao()).Totais(estado_.CodCliente, Filial);
    credGer_->setText(TextoValorCredito(totais.Gerado));
    credApv_->setText(TextoValorCredito(totais.Aproveitado));
    credDis_->setText(TextoValorCredito(totais.Disponivel()));
}
