/*
 * Builds the settings part of the print-layout screen for orders and supplies the memory fields
 * such a layout can print. The constructor creates the entries inside the base screen's settings
 * area. The two reading hooks then fill them from the layout table's fixed rows, and
 * GravaCamposFixos writes them back to rows of the same names when the grid is accepted. Those
 * rows are the only link between reading and writing, so a setting needs its entry, its read and
 * its write to agree on name and kind (number or yes/no). CamposMemoria stands apart from this: it
 * returns a constant list for the register's picker.
 */
#include "printing/screens/ftab_lancamentos.h"

#include "core/screens/num_edit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

// These names are the keys of the fixed rows, used both to look a setting up and to write it. They
// must keep their exact spelling, accents included ("Pular Pagina" has none): under a changed
// name, the rows a layout already has would no longer be found.
const QString kColunasObsLanc = QStringLiteral("Colunas Observação");
const QString kTamanhoLinhaLanc = QStringLiteral("Tamanho da Linha");
const QString kPularPaginaLanc = QStringLiteral("Pular Pagina");
// The settings other than the item order are created this far above the
// highest position.
constexpr int kSaltoConfiguracaoLanc = 20;

}  // namespace

// The profile given to the base selects the table and rules the editor works with. The base
// constructor has to finish first, because AreaConfiguracoes and LayoutConfiguracoes, used below,
// belong to it.
TFTabLancamentos::TFTabLancamentos(TCustomConnection* Banco, QWidget* Pai)
    : TFrmTabulacao(std::make_unique<TEditorTabulacao>(Banco, TPerfilEditorTabulacao::Lancamentos()), Pai)
{
    setObjectName(QStringLiteral("FTabLancamentos"));
    QWidget* area = AreaConfiguracoes;
    // Created without a parent; addLayout below hands it to LayoutConfiguracoes, which then owns
    // it. The entries themselves are created with the settings area as parent, so none of them is
    // deleted here.
    auto* numeros = new QFormLayout;
    EdColunasObs = CriaNumero(area, QStringLiteral("EdColunasObs"), 3);
    EdColunasObs->setToolTip(
        QStringLiteral("Utilizando somente quando tabulado os campos de memória \"Observação 1..9\""));
    EdQtdItens = CriaNumero(area, QStringLiteral("EdQtdItens"), 3);
    EdTamanhoLinha = CriaNumero(area, QStringLiteral("EdTamanhoLinha"), 3);
    numeros->addRow(QStringLiteral("Colunas Observações"), EdColunasObs);
    numeros->addRow(QStringLiteral("Qtd. De Itens"), EdQtdItens);
    numeros->addRow(QStringLiteral("Tamanho da linha"), EdTamanhoLinha);
    LayoutConfiguracoes->addLayout(numeros);
    CkPularPagina = CriaCaixa(area, QStringLiteral("CkPularPagina"), QStringLiteral("Avançar Página ao Terminar um Pedido"));
    CkValorUnitDesc = CriaCaixa(area, QStringLiteral("CkValorUnitDesc"), QStringLiteral("Valor Unitário sem desconto"));
    LayoutConfiguracoes->addWidget(CkPularPagina);
    LayoutConfiguracoes->addWidget(CkValorUnitDesc);
    // The true asks for the "Referência" box as well. GravaCamposFixos reads all three order boxes
    // without a null check, and they stay null until this call, so it can be neither dropped nor
    // called without that argument.
    CriaOrdemImpressao(QStringLiteral("Ordem de Impressão do PDV"), true);
    // Has to stay last: it may call the hooks overridden here, which use the entries created
    // above. It is also called here and not in the base constructor because, while that one runs,
    // virtual calls do not yet reach this class.
    FormCreate();
}

// Items per form and line width follow their rows when the grid is built;
// a missing row leaves the entry as it is.
void TFTabLancamentos::LeConfiguracoes()
{
    if (const auto linha = Editor().LinhaFixa(tabulacao::QtdItens))
        EdQtdItens->SetValue(linha->GetTamanho());
    if (const auto linha = Editor().LinhaFixa(kTamanhoLinhaLanc))
        EdTamanhoLinha->SetValue(linha->GetTamanho());
}

// Handles the yes/no settings and also the observation columns, which LeConfiguracoes leaves out.
// What the rows hold replaces what the entries show, so values typed but not yet accepted do not
// survive this call.
void TFTabLancamentos::LeConfiguracoesLigadas()
{
    CkValorUnitDesc->setChecked(Editor().LigadoFixo(tabulacao::ValorUnitarioDesc));
    CkPularPagina->setChecked(Editor().LigadoFixo(kPularPaginaLanc));
    // Unlike the numbers in LeConfiguracoes, a missing row does not leave this entry alone: it is
    // set to 40, and accepting the grid then writes that 40 to the row.
    const auto colunas = Editor().LinhaFixa(kColunasObsLanc);
    EdColunasObs->SetValue(colunas ? colunas->GetTamanho() : 40);
}

void TFTabLancamentos::GravaCamposFixos()
{
    // The item order stays as it is when no box is ticked.
    const int ordem = CkCodigo->isChecked() ? 1 : CkAlfa->isChecked() ? 2 : CkReferencia->isChecked() ? 3 : 0;
    // The first ticked box decides the number: 1 for code, 2 for alphabetical, 3 for reference.
    // With none ticked the number is 0, which is written only when the order row does not exist
    // yet. So a layout holding 2 keeps it when no box is ticked, while one without the row gets it
    // with 0.
    if (ordem != 0 || !Editor().LinhaFixa(tabulacao::OrdemImpressao))
        Editor().GravarOrdemImpressao(ordem);
    // Shares the arguments that are the same for every setting below. A number goes in Valor with
    // Ligado false; a yes/no setting goes in Ligado with Valor 0. The reading hooks rely on the
    // same split, taking numbers from GetTamanho and yes/no settings from LigadoFixo.
    const auto gravar = [this](const QString& Nome, bool Ligado, int Valor) {
        Editor().GravarCampoFixo(Nome, Ligado, Valor, std::nullopt, kSaltoConfiguracaoLanc);
    };
    gravar(kColunasObsLanc, false, Inteiro(EdColunasObs));
    gravar(tabulacao::QtdItens, false, Inteiro(EdQtdItens));
    gravar(kTamanhoLinhaLanc, false, Inteiro(EdTamanhoLinha));
    gravar(kPularPaginaLanc, CkPularPagina->isChecked(), 0);
    gravar(tabulacao::ValorUnitarioDesc, CkValorUnitDesc->isChecked(), 0);
}

// The list is built on the first call and kept for the life of the program, so it cannot depend on
// the layout or on the state of a screen. Later calls return the same QStringList, whose copies
// share their data until one is changed.
QStringList TFTabLancamentos::CamposMemoria() const
{
    static const QStringList entradas = [] {
        QList<QPair<QString, QString>> l;
        const auto campo = [&l](const QString& Nome, const QString& Descricao) { l.append({Nome, Descricao}); };
        // Adds one entry for each number from De to Ate, both included. Nome and Descricao are
        // plain char literals with accents, hence fromUtf8, and Descricao must contain %1 for the
        // number.
        const auto serie = [&](const char* Nome, int De, int Ate, const char* Descricao, bool DoisDigitos) {
            for (int i = De; i <= Ate; ++i) {
                // Only the name is padded, not the description: number 3 of "Valor" gives "Valor
                // 03" with "Valor da parcela 3", while number 3 of "Extenso" gives "Extenso 3".
                // The padded form is part of the field's name.
                const QString n = DoisDigitos ? QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')) : QString::number(i);
                campo(QString::fromUtf8(Nome) + QLatin1Char(' ') + n, QString::fromUtf8(Descricao).arg(i));
            }
        };
        campo(QStringLiteral("Avanço Produtos"),
              QStringLiteral("Avança n linhas, após último produto, onde n=(máximo itens - itens impressos)"));
        campo(QStringLiteral("CAMPOLIVRExx"),
              QStringLiteral("Imprime qualquer texto armazenado em Rótulo (xx são 2 carac. quaisquer)"));
        campo(QStringLiteral("Cidade de Cobrança"), QStringLiteral("Cidade de cobrança do cliente"));
        campo(QStringLiteral("Cidade de Entrega"), QStringLiteral("Cidade de entrega do cliente"));
        campo(QStringLiteral("CodPedidoTroca"), QStringLiteral("Código do pedido de troca"));
        campo(QStringLiteral("Creditos Gerados"), QStringLiteral("Créditos gerados pelo pedido"));
        serie("Dados Cheque", 1, 3, "Dados do cheque %1", false);
        campo(QStringLiteral("Data Emissao"), QStringLiteral("Data de emissão do pedido"));
        campo(QStringLiteral("Desconto"), QStringLiteral("Desconto Percentual + Desconto Valor"));
        campo(QStringLiteral("Desconto excluso Credito"), QStringLiteral("Desconto - Créditos Aproveitados"));
        campo(QStringLiteral("Desconto Percentual"), QStringLiteral("Desconto Percentual - Troca - Créditos"));
        campo(QStringLiteral("Descricao Avulsa"), QStringLiteral("Descrição avulsa do produto"));
        campo(QStringLiteral("Descrição do Prazo"), QStringLiteral("Descrição do prazo de pagamento"));
        campo(QStringLiteral("Descricao Grupo"), QStringLiteral("Descrição do grupo do produto"));
        campo(QStringLiteral("Descricao SubGrupo"), QStringLiteral("Descrição do subgrupo do produto"));
        serie("Extenso", 1, 3, "Linha %1 do valor por extenso", false);
        campo(QStringLiteral("Forma de Pagamento"), QStringLiteral("Forma de pagamento do pedido"));
        campo(QStringLiteral("Grade"), QStringLiteral("Grade do produto"));
        campo(QStringLiteral("Lote Simples"), QStringLiteral("Lote do produto"));
        campo(QStringLiteral("Marca Troca"), QStringLiteral("Marca (*) nos itens do Pedido de Troca"));
        campo(QStringLiteral("Nao Faturado"), QStringLiteral("Imprime \"*** NAO FATURADO ***\" quando o pedido não "
                                                             "estiver faturado"));
        campo(QStringLiteral("Numero da Via"), QStringLiteral("Número da via impressa"));
        campo(QStringLiteral("Número de Lote"), QStringLiteral("Números de lote do produto"));
        campo(QStringLiteral("Numero de Vias"), QStringLiteral("Número de vias do pedido"));
        // The instalment series run to 12 and so use two digits; the series that end at 9 or below
        // use one.
        serie("Numero Duplicata", 1, 12, "Número da parcela %1", true);
        campo(QStringLiteral("Numero Itens"), QStringLiteral("Número de itens do pedido"));
        serie("Observação", 1, 9, "Linha %1 da observação do pedido", false);
        campo(QStringLiteral("Peso Item"),
              QStringLiteral("Peso do Item. Se o produto não tiver peso, considera  a quantidade"));
        campo(QStringLiteral("Preco Peso"), QStringLiteral("Preço pelo peso do item"));
        campo(QStringLiteral("Soma dos Itens"), QStringLiteral("Soma dos itens"));
        campo(QStringLiteral("Soma Quantidade"), QStringLiteral("Soma das quantidades"));
        campo(QStringLiteral("Tipo Produto"), QStringLiteral("Tipo do produto"));
        campo(QStringLiteral("Total Item"), QStringLiteral("Total do item"));
        campo(QStringLiteral("Total Pedido"), QStringLiteral("Total do pedido"));
        campo(QStringLiteral("Total Pedido2"), QStringLiteral("Total do pedido sem os créditos"));
        campo(QStringLiteral("Total Peso"), QStringLiteral("Peso total"));
        campo(QStringLiteral("Total Quantidade"), QStringLiteral("Quantidade total"));
        campo(QStringLiteral("TotalLiq"), QStringLiteral("Total líquido do pedido"));
        serie("Valor", 1, 12, "Valor da parcela %1", true);
        campo(QStringLiteral("Valor Unitario"), QStringLiteral("Valor unitário do item"));
        serie("Vencimento", 1, 12, "Vencimento da parcela %1", true);
        campo(QStringLiteral("X A Vista"), QStringLiteral("Marca X quando a forma de pagamento for à vista"));
        campo(QStringLiteral("X Com Cartao"), QStringLiteral("Marca X quando a forma de pagamento for com cartão"));
        campo(QStringLiteral("X Com Cheque"), QStringLiteral("Marca X quando a forma de pagamento for com cheque"));
        campo(QStringLiteral("X Com Duplicata"),
              QStringLiteral("Marca X quando a forma de pagamento não for com duplicata"));
        campo(QStringLiteral("X Com Financeira"),
              QStringLiteral("Marca X quando a forma de pagamento for com financeira"));
        campo(QStringLiteral("X da Saída"), QStringLiteral("Marca X quando for uma Saída"));
        // The entries keep the order in which they were added above, so a new field shows up in
        // the list where its line is placed.
        QStringList r;
        for (const auto& [nome, descricao] : l)
            r << nome.leftJustified(26) + QStringLiteral("-> ") + descricao;
        return r;
    }();
    return entradas;
}
