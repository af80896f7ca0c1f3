/*
 * Builds a read-only tabbed dialog that shows computed taxes one sale item at a time, on a product
 * or a service page, next to a page of totals. Both item pages are laid out from tables of
 * captions and name parts, and each generated field is filed in campos_ under its full name.
 * Showing the dialog or pressing a navigation button calls mostra, which passes a direction to bo_
 * and copies the name and value pairs of the returned item into the fields of the same name.
 * Adding a tax part therefore needs a table entry whose name matches the one bo_ sends.
 */
#include "invoicing/dialogs/taxes/screens/f_prev_impostos.h"

#include "core/conexao/conexao.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/screens/guarda_dialogo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// One group box of an item page. Prefixo carries its own trailing dot, so "ICMS." joined with the
// part "Base" gives the field name "ICMS.Base".
struct TGrupoPrevisao {
    QString Titulo;
    QString Prefixo;
    QList<QPair<QString, QString>> Campos;  // (caption, part)
};

// The rows shared by the taxes that have just a rate, a base and a value; the list order is the
// row order on screen.
const QList<QPair<QString, QString>> kAliqBaseValor = {{QStringLiteral("Alíquota:"), QStringLiteral("Aliquota")},
                                                       {QStringLiteral("Base:"), QStringLiteral("Base")},
                                                       {QStringLiteral("Valor:"), QStringLiteral("Valor")}};

// Makes a display field: disabled so that nothing can be typed, and right-aligned so that the
// decimals line up. Dono owns it through the Qt parent link.
QLineEdit* valorPrevisao(QWidget* Dono)
{
    auto* e = new QLineEdit(Dono);
    e->setEnabled(false);
    e->setAlignment(Qt::AlignRight);
    return e;
}

}  // namespace

// bo_ is created in the initializer list, before the buttons that use it are connected. No item is
// read here: the fields stay empty until showEvent asks for the first one.
TFPrevImpostos::TFPrevImpostos(TVendaNF& Venda, QWidget* Dono)
    : QDialog(Dono), bo_(std::make_unique<TPrevImpostosBO>(TConexao::get()->GetConexao(), Venda))
{
    setObjectName(QStringLiteral("FPrevImpostos"));
    setWindowTitle(QStringLiteral("Previsão de Impostos"));
    auto* layout = new QVBoxLayout(this);
    Paginas = new QTabWidget(this);
    layout->addWidget(Paginas);
    // Builds one item page and adds its tab. The header edits are handed back through Posicao,
    // Codigo and Grade, which point at members of the dialog, while the tax fields are reachable
    // only by name through campos_.
    auto pagina = [this](const QString& Titulo, const QList<TGrupoPrevisao>& Grupos, QLineEdit*& Posicao,
                         QLineEdit*& Codigo, QLineEdit** Grade) {
        auto* p = new QWidget(Paginas);
        auto* grade = new QGridLayout(p);
        grade->addWidget(new QLabel(QStringLiteral("#"), p), 0, 0);
        Posicao = valorPrevisao(p);
        grade->addWidget(Posicao, 0, 1);
        grade->addWidget(new QLabel(QStringLiteral("Código:"), p), 0, 2);
        Codigo = valorPrevisao(p);
        grade->addWidget(Codigo, 0, 3);
        // Grade is a pointer and not a reference because the service page has no such field and
        // passes nullptr.
        if (Grade) {
            grade->addWidget(new QLabel(QStringLiteral("Grade:"), p), 0, 4);
            *Grade = valorPrevisao(p);
            grade->addWidget(*Grade, 0, 5);
        }
        int i = 0;
        for (const TGrupoPrevisao& g : Grupos) {
            auto* caixa = new QGroupBox(g.Titulo, p);
            auto* campos = new QGridLayout(caixa);
            int linha = 0;
            for (const auto& [rotulo, parte] : g.Campos) {
                campos->addWidget(new QLabel(rotulo, caixa), linha, 0);
                QLineEdit* e = valorPrevisao(caixa);
                // The object name and the campos_ key are the same string. Both pages share the
                // one hash, so a name must be unique across them: a second insert under the same
                // key would replace the first field, which would then never be filled.
                e->setObjectName(g.Prefixo + parte);
                campos_.insert(g.Prefixo + parte, e);
                campos->addWidget(e, linha++, 1);
            }
            // Places the boxes three to a row, each two grid columns wide, under the header in row
            // 0. The fifth box (i = 4) lands in row 1 + 4 / 3 = 2 and column (4 % 3) * 2 = 2.
            grade->addWidget(caixa, 1 + i / 3, (i % 3) * 2, 1, 2);
            ++i;
        }
        Paginas->addTab(p, Titulo);
        return p;
    };
    // The second string of each group and of each row is what mostra looks up, so it can't be
    // changed alone; the captions are free text.
    Produto = pagina(QStringLiteral("Produto"),
                     {{QStringLiteral("ICMS"), QStringLiteral("ICMS."),
                       {{QStringLiteral("Alíquota:"), QStringLiteral("Aliquota")},
                        {QStringLiteral("Base:"), QStringLiteral("Base")},
                        {QStringLiteral("Valor:"), QStringLiteral("Valor")},
                        {QStringLiteral("Base Perc:"), QStringLiteral("BasePerc")},
                        {QStringLiteral("Frete:"), QStringLiteral("Frete")},
                        {QStringLiteral("Dispens:"), QStringLiteral("Dispens")}}},
                      {QStringLiteral("Aprov. Crédito ICMS"), QStringLiteral("AprovCredito."), kAliqBaseValor},
                      {QStringLiteral("IPI"), QStringLiteral("IPI."), kAliqBaseValor},
                      {QStringLiteral("PIS"), QStringLiteral("PIS."), kAliqBaseValor},
                      {QStringLiteral("COFINS"), QStringLiteral("COFINS."), kAliqBaseValor},
                      {QStringLiteral("ICMS ST"), QStringLiteral("ICMSST."),
                       {{QStringLiteral("Alíquota:"), QStringLiteral("Aliquota")},
                        {QStringLiteral("Base:"), QStringLiteral("Base")},
                        {QStringLiteral("Perc. Base:"), QStringLiteral("PercBase")},
                        {QStringLiteral("Valor:"), QStringLiteral("Valor")}}},
                      {QStringLiteral("ICMS Reduzido"), QStringLiteral("ICMSReduzido."),
                       {{QStringLiteral("Alíquota:"), QStringLiteral("Aliquota")},
                        {QStringLiteral("Base:"), QStringLiteral("Base")},
                        {QStringLiteral("Perc. Base:"), QStringLiteral("PercBase")},
                        {QStringLiteral("Valor:"), QStringLiteral("Valor")}}},
                      {QStringLiteral("Rateios"), QStringLiteral("Rateios."),
                       {{QStringLiteral("Desconto:"), QStringLiteral("Desconto")},
                        {QStringLiteral("Frete:"), QStringLiteral("Frete")},
                        {QStringLiteral("Outras"), QStringLiteral("Outras")},
                        {QStringLiteral("desc"), QStringLiteral("Seguro")}}}},
                     edPosicaoProduto, Edit2, &edGrade);
    // The service page: the same parts for the service taxes (their
    // prefixes differ from the product's PIS and COFINS by the page).
    Servico = pagina(QStringLiteral("Serviço"),
                     {{QStringLiteral("ISS"), QStringLiteral("ISS."), kAliqBaseValor},
                      {QStringLiteral("IRRF"), QStringLiteral("IRRF."), kAliqBaseValor},
                      {QStringLiteral("INSS"), QStringLiteral("INSS."), kAliqBaseValor},
                      {QStringLiteral("CSLL"), QStringLiteral("CSLL."), kAliqBaseValor},
                      {QStringLiteral("PIS"), QStringLiteral("ServicoPIS."), kAliqBaseValor},
                      {QStringLiteral("COFINS"), QStringLiteral("ServicoCOFINS."), kAliqBaseValor}},
                     edPosicaoServico, Edit1, nullptr);
    // The totals page is built apart from pagina because its edits are members and not campos_
    // entries; mostra picks them by name in explicit branches.
    Totalizacao = new QWidget(Paginas);
    auto* totais = new QHBoxLayout(Totalizacao);
    auto grupoTotal = [this, totais](const QString& Titulo, const QString& R1, QLineEdit*& E1, const QString& R2,
                                     QLineEdit*& E2) {
        auto* caixa = new QGroupBox(Titulo, Totalizacao);
        auto* g = new QGridLayout(caixa);
        g->addWidget(new QLabel(R1, caixa), 0, 0);
        E1 = valorPrevisao(caixa);
        g->addWidget(E1, 0, 1);
        g->addWidget(new QLabel(R2, caixa), 1, 0);
        E2 = valorPrevisao(caixa);
        g->addWidget(E2, 1, 1);
        totais->addWidget(caixa);
    };
    grupoTotal(QStringLiteral("Totalização Produtos"), QStringLiteral("Total Itens:"), edtTotalItens,
               QStringLiteral("Total NF"), edtTotalNFE);
    grupoTotal(QStringLiteral("Totalização Serviços"), QStringLiteral("Total Nota:"), edtTotalNFSE,
               QStringLiteral("Retenções"), edtTotalRetencoes);
    Paginas->addTab(Totalizacao, QStringLiteral("Totalização"));
    auto* botoes = new QHBoxLayout;
    Button4 = new QPushButton(QStringLiteral("Anterior"), this);
    Button3 = new QPushButton(QStringLiteral("Próximo"), this);
    botoes->addStretch();
    botoes->addWidget(Button4);
    botoes->addWidget(Button3);
    botoes->addStretch();
    layout->addLayout(botoes);
    // Both buttons differ only in the direction they pass: the dialog keeps no item index of its
    // own and leaves finding the neighbour to bo_.
    connect(Button4, &QPushButton::clicked, this,
            [this] { guardaDialogo([this] { mostra(TPrevImpostosBO::TDirecao::Anterior); }); });
    connect(Button3, &QPushButton::clicked, this,
            [this] { guardaDialogo([this] { mostra(TPrevImpostosBO::TDirecao::Proximo); }); });
}

TFPrevImpostos::~TFPrevImpostos() = default;

// The dialog lives on the stack, so it and its bo_ are gone once the modal run returns.
void TFPrevImpostos::Executar(TVendaNF& Venda)
{
    TFPrevImpostos dialogo(Venda);
    dialogoModal::executar(dialogo);
}

// Loads the item on show, with Nenhuma as the direction because no move was asked for. It runs on
// every show event, so showing the dialog again refreshes it.
void TFPrevImpostos::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    guardaDialogo([this] { mostra(TPrevImpostosBO::TDirecao::Nenhuma); });
}

// Asks bo_ for the item in the given direction and displays it. With no item to show it returns
// before touching a field, so the current item stays on screen.
void TFPrevImpostos::mostra(TPrevImpostosBO::TDirecao Direcao)
{
    const std::optional<TPrevisaoItem> item = bo_->Mostra(Direcao);
    if (!item)
        return;
    // The locale is fixed, whatever the system setting: 1234.5 is shown as "1.234,50".
    const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    auto numero = [&local](double Valor) { return local.toString(Valor, 'f', 2); };
    const int produto = Paginas->indexOf(Produto);
    const int servico = Paginas->indexOf(Servico);
    // Only the page that fits the item is visible. Visibility is set before the page is selected,
    // so that the selected tab is one that can be shown. Selecting it also brings the user back
    // from the totals page after each move.
    Paginas->setTabVisible(produto, !item->Servico);
    Paginas->setTabVisible(servico, item->Servico);
    Paginas->setCurrentIndex(item->Servico ? servico : produto);
    (item->Servico ? edPosicaoServico : edPosicaoProduto)->setText(QString::number(item->Posicao));
    (item->Servico ? Edit1 : Edit2)->setText(item->CodProd);
    if (!item->Servico)
        edGrade->setText(item->Grade);
    // The names decide where each value goes: the totals are matched first, the rest through
    // campos_. A name without a field gives a null pointer and is skipped.
    for (const auto& [nome, valor] : item->Valores) {
        if (nome == QLatin1String("TotalNF"))
            edtTotalNFE->setText(numero(valor));
        else if (nome == QLatin1String("TotalNFSe"))
            edtTotalNFSE->setText(numero(valor));
        else if (nome == QLatin1String("TotalRetencoes"))
            edtTotalRetencoes->setText(numero(valor));
        else if (QLineEdit* e = campos_.value(item->Servico && (nome.startsWith(QLatin1String("PIS."))
                                                                || nome.startsWith(QLatin1String("COFINS.")))
                                                  ? QStringLiteral("Servico") + nome
                                                  : nome))
            e->setText(numero(valor));
    }
}
