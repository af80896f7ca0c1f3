/*
 * Builds the settings panel of a text-mode layout editor for order printouts and carries its
 * values between the widgets and the layout's fixed rows. The constructor creates the entries and
 * check boxes and then runs FormCreate. Two read overrides fill the widgets through Editor(), and
 * GravaCamposFixos writes them back under the same row names, so reading and writing have to
 * change together. CamposMemoria supplies the memory fields a user may place in the layout, each
 * with its description.
 */
#include "printing/screens/ftab_saidas.h"

#include "core/screens/num_edit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {

// These strings are row keys, not captions: the read methods look rows up by them and
// GravaCamposFixos writes rows under them. Changing a letter or an accent would leave rows already
// stored under the old name unfound. The form's label "Linhas Entre Pedidos" is a separate literal
// that merely has the same text as its key.
const QString kNumeroCopias = QStringLiteral("Numero de Copias");
const QString kColunasObs = QStringLiteral("Colunas Observação");
const QString kLinhasEntrePedidos = QStringLiteral("Linhas Entre Pedidos");
const QString kPularPagina = QStringLiteral("Pular Pagina");

}  // namespace

// The editor object is made here with the profile for exits and handed to the base as a
// unique_ptr, so the base owns it and this class reaches it through Editor(). The widget pointers
// have no initialisers in the class and hold no usable value until the body below assigns them.
TFTabSaidas::TFTabSaidas(TCustomConnection* Banco, QWidget* Pai)
    : TFrmTabulacao(std::make_unique<TEditorTabulacao>(Banco, TPerfilEditorTabulacao::Saidas()), Pai)
{
    setObjectName(QStringLiteral("FTabSaidas"));
    QWidget* area = AreaConfiguracoes;
    auto* numeros = new QFormLayout;
    EdNumVias = CriaNumero(area, QStringLiteral("EdNumVias"), 3);
    EdQtdItens = CriaNumero(area, QStringLiteral("EdQtdItens"), 3);
    EdColunasObs = CriaNumero(area, QStringLiteral("EdColunasObs"), 3);
    EdColunasObs->setToolTip(
        QStringLiteral("Utilizando somente quando tabulado os campos de memória \"Observação 1..9\""));
    EdLinhasEntrePedidos = CriaNumero(area, QStringLiteral("EdLinhasEntrePedidos"), 2);
    numeros->addRow(QStringLiteral("Nº de Vias"), EdNumVias);
    numeros->addRow(QStringLiteral("Qtd. De Itens"), EdQtdItens);
    numeros->addRow(QStringLiteral("Colunas Observações"), EdColunasObs);
    numeros->addRow(QStringLiteral("Linhas Entre Pedidos"), EdLinhasEntrePedidos);
    LayoutConfiguracoes->addLayout(numeros);
    CkPularPagina = CriaCaixa(area, QStringLiteral("CkPularPagina"), QStringLiteral("Avançar Página ao Terminar um Pedido"));
    CkValorUnitDesc = CriaCaixa(area, QStringLiteral("CkValorUnitDesc"), QStringLiteral("Valor Unitário sem desconto"));
    CkTotalItemDesc = CriaCaixa(area, QStringLiteral("CkTotalItemDesc"), QStringLiteral("Total Item sem Desconto"));
    // The list order is the order in which the boxes are added to the panel.
    for (QCheckBox* c : {CkPularPagina, CkValorUnitDesc, CkTotalItemDesc})
        LayoutConfiguracoes->addWidget(c);
    CriaOrdemImpressao(QStringLiteral("Order de Impressão"));
    // Stays last: virtual calls made from FormCreate reach this class's overrides, which use the
    // entries and boxes created above. Called from the base constructor instead, it would not
    // reach those overrides.
    FormCreate();
}

// Flag arrives as the yes/no text that TLinhaTabulacao::SN produces and is turned back into a bool
// for the editor. A ticked kPularPagina, for example, comes in as SN(true) with value 0, while
// three copies come in as SN(false) with value 3.
void TFTabSaidas::PGravaCampoFixo(const QString& Nome, const QString& Flag, int Valor)
{
    Editor().GravarCampoFixo(Nome, TLinhaTabulacao::Sim(Flag), Valor);
}

// A setting whose row is still missing shows the value the order printers
// take in its place.
void TFTabSaidas::LeConfiguracoes()
{
    // Padrao stands in only for a missing row; a row that exists with size 0 shows 0. For
    // kColunasObs, no row shows 40 and a row of size 55 shows 55.
    const auto ler = [this](TNumEdit* Entrada, const QString& Nome, int Padrao) {
        const auto linha = Editor().LinhaFixa(Nome);
        Entrada->SetValue(linha ? linha->GetTamanho() : Padrao);
    };
    ler(EdNumVias, kNumeroCopias, 1);
    ler(EdQtdItens, tabulacao::QtdItens, 1);
    ler(EdColunasObs, kColunasObs, 40);
    ler(EdLinhasEntrePedidos, kLinhasEntrePedidos, 1);
}

// Reads the yes/no mark of the three switch rows and ignores their value, which GravaCamposFixos
// writes as 0. No default is chosen here: a missing row shows whatever LigadoFixo answers for it.
void TFTabSaidas::LeConfiguracoesLigadas()
{
    CkValorUnitDesc->setChecked(Editor().LigadoFixo(tabulacao::ValorUnitarioDesc));
    CkTotalItemDesc->setChecked(Editor().LigadoFixo(tabulacao::TotalItemDesc));
    CkPularPagina->setChecked(Editor().LigadoFixo(kPularPagina));
}

// Writes the item order and then all seven settings, changed or not, so a default that
// LeConfiguracoes showed for a missing row is passed on to the editor as a real value. Nothing is
// caught here: an exception at one row leaves the later ones unwritten and goes to the caller.
void TFTabSaidas::GravaCamposFixos()
{
    GravaOrdemImpressao();
    // The numeric rows share the "no" mark because LeConfiguracoes takes only their size.
    const QString nao = TLinhaTabulacao::SN(false);
    PGravaCampoFixo(kNumeroCopias, nao, Inteiro(EdNumVias));
    PGravaCampoFixo(tabulacao::QtdItens, nao, Inteiro(EdQtdItens));
    PGravaCampoFixo(kColunasObs, nao, Inteiro(EdColunasObs));
    PGravaCampoFixo(kLinhasEntrePedidos, nao, Inteiro(EdLinhasEntrePedidos));
    PGravaCampoFixo(kPularPagina, TLinhaTabulacao::SN(CkPularPagina->isChecked()), 0);
    PGravaCampoFixo(tabulacao::ValorUnitarioDesc, TLinhaTabulacao::SN(CkValorUnitDesc->isChecked()), 0);
    PGravaCampoFixo(tabulacao::TotalItemDesc, TLinhaTabulacao::SN(CkTotalItemDesc->isChecked()), 0);
}

QStringList TFTabSaidas::CamposMemoria() const
{
    // The lambda runs once, on the first call, and the finished list is kept for the rest of the
    // run. It holds 117 fields: 50 for cheques, 30 for instalments, 3 for the amount in words, 9
    // for observations and 25 without a generated number.
    static const QList<QPair<QString, QString>> campos = [] {
        QList<QPair<QString, QString>> l;
        // Names are decoded as Latin-1 and descriptions as UTF-8 in the loop below, so a name
        // added here must stay plain ASCII, while a description may carry accents.
        const QList<QPair<const char*, const char*>> cheque{
            {"AGENCIA CHEQUE", "Agência do cheque"},       {"BANCO CHEQUE", "Nome do banco do cheque"},
            {"CLIENTE CHEQUE", "Código do cliente do cheque"}, {"CODBANCO CHEQUE", "Código do banco do cheque"},
            {"CONTA CHEQUE", "Conta do cheque"},           {"EMISSAO CHEQUE", "Data de emissão do cheque"},
            {"ENTRADA CHEQUE", "Data de entrada do cheque"}, {"NUMERO CHEQUE", "Número do cheque"},
            {"SACADO CHEQUE", "Nome do titular do cheque"}, {"VALOR CHEQUE", "Valor do cheque"},
        };
        // Numbers run inside each name: "AGENCIA CHEQUE 1" to "AGENCIA CHEQUE 5", then "BANCO
        // CHEQUE 1" and so on.
        for (const auto& [nome, descricao] : cheque)
            for (int i = 1; i <= 5; ++i)
                l.append({QStringLiteral("%1 %2").arg(QLatin1String(nome)).arg(i),
                          QStringLiteral("%1 %2").arg(QString::fromUtf8(descricao)).arg(i)});
        // Here the grouping is by instalment instead: number, value and due date of 1, then the
        // same three of 2, up to 10.
        for (int i = 1; i <= 10; ++i) {
            l.append({QStringLiteral("Numero Duplicata %1").arg(i), QStringLiteral("Número da parcela %1").arg(i)});
            l.append({QStringLiteral("Valor %1").arg(i), QStringLiteral("Valor da parcela %1").arg(i)});
            l.append({QStringLiteral("Vencimento %1").arg(i), QStringLiteral("Vencimento da parcela %1").arg(i)});
        }
        for (int i = 1; i <= 3; ++i)
            l.append({QStringLiteral("Extenso %1").arg(i), QStringLiteral("Linha %1 do valor por extenso").arg(i)});
        for (int i = 1; i <= 9; ++i)
            l.append({QStringLiteral("Observação %1").arg(i), QStringLiteral("Linha %1 da observação do pedido").arg(i)});
        l += QList<QPair<QString, QString>>{
            {QStringLiteral("TOTAL CHEQUES"), QStringLiteral("Total dos cheques")},
            {QStringLiteral("X a Vista"), QStringLiteral("X quando o pagamento é à vista")},
            {QStringLiteral("X Com Duplicata"), QStringLiteral("X quando o pagamento não é à vista")},
            {QStringLiteral("Data Emissao"), QStringLiteral("Data de emissão do pedido")},
            {QStringLiteral("Dia da Impressão"), QStringLiteral("Dia da data de impressão")},
            {QStringLiteral("Mês da Impressão"), QStringLiteral("Mês da data de impressão, por extenso")},
            {QStringLiteral("Ano da Impressão"), QStringLiteral("Ano da data de impressão")},
            {QStringLiteral("Desconto do Pedido"),
             QStringLiteral("Desconto percentual do pedido somado aos descontos em valor dos itens")},
            {QStringLiteral("Soma dos Itens"), QStringLiteral("Soma dos itens")},
            {QStringLiteral("Total Item"), QStringLiteral("Total do item")},
            {QStringLiteral("Total Pedido"), QStringLiteral("Total do pedido")},
            {QStringLiteral("Total Peso"), QStringLiteral("Peso total")},
            {QStringLiteral("Total Quantidade"), QStringLiteral("Quantidade total")},
            {QStringLiteral("Avanço Produtos"),
             QStringLiteral("Após o último produto, avança as linhas dos itens que não foram impressos")},
            {QStringLiteral("CAMPOLIVRExx"),
             QStringLiteral("Imprime qualquer texto armazenado em Rótulo (xx são 2 carac. quaisquer)")},
            {QStringLiteral("Descricao Alterada"), QStringLiteral("Descrição alterada do produto")},
            {QStringLiteral("Referencia Alterada"), QStringLiteral("Referência alterada do produto")},
            {QStringLiteral("Descricao Avulsa"), QStringLiteral("Descrição avulsa do produto")},
            {QStringLiteral("Grade"), QStringLiteral("Grade do produto")},
            {QStringLiteral("Lote Simples"), QStringLiteral("Lote do produto")},
            {QStringLiteral("Lote Simples/Quant."), QStringLiteral("Lote do produto e sua quantidade")},
            {QStringLiteral("Número de Lote"), QStringLiteral("Números de lote do produto")},
            {QStringLiteral("Nao Faturado"), QStringLiteral("Marca o documento como não faturado")},
            {QStringLiteral("X da Entrada"), QStringLiteral("X quando o documento é de entrada")},
            {QStringLiteral("X da Saída"), QStringLiteral("X quando o documento é de saída")},
        };
        return l;
    }();
    // The entry texts are formatted anew on each call, in the order of the list above.
    QStringList entradas;
    for (const auto& [nome, descricao] : campos)
        entradas << EntradaCampoMemoria(nome, descricao);
    return entradas;
}
