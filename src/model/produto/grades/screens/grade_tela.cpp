/*
 * Builds the text tables of the grade dialogs and checks the barcodes and prices typed in them. A
 * dialog creates its table with CriaGrade, appends rows with AdicionaLinha and then reads and
 * writes cells through Texto and DefineTexto, which cope with cells that have no item. ChecaPreco
 * and ChecaCodBarra work in place: they read a cell, tell the user what was refused and write back
 * a normalised or emptied text. No state is kept here beyond the table's own cells. Column 0 must
 * hold the grade code, because the check marks are drawn according to it.
 */
#include "model/produto/grades/screens/grade_tela.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/rotinas_numero.h"
#include "model/produto/comum/falha_produto.h"
#include "model/produto/comum/validacao_gtin.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace gradeTela {

namespace {

// "S"/"N" drawn as a check mark centred in the cell, on rows with a code.
class TDelegadoMarca : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Without a code in column 0 the cell is painted from an invalid index, which leaves it blank
    // instead of showing its text. Otherwise a trimmed "S" gives a ticked box and other text an
    // unticked one.
    void paint(QPainter* Pintor, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override
    {
        if (Indice.sibling(Indice.row(), 0).data().toString().isEmpty()) {
            QStyledItemDelegate::paint(Pintor, Opcao, QModelIndex());
            return;
        }
        QStyleOptionButton marca;
        // Just the indicator's size matters here; the rectangle is then moved to the middle of the
        // cell.
        marca.rect = QApplication::style()->subElementRect(QStyle::SE_CheckBoxIndicator, &marca);
        marca.rect.moveCenter(Opcao.rect.center());
        marca.state = QStyle::State_Enabled
                      | (Indice.data().toString().trimmed() == QLatin1String("S") ? QStyle::State_On
                                                                                   : QStyle::State_Off);
        QApplication::style()->drawControl(QStyle::CE_CheckBox, &marca, Pintor);
    }
};

void avisa(Estilo Modo, const QString& Texto)
{
    if (Modo == Estilo::Alerta)
        TMessageUtil::MostrarAlerta(Texto);
    else
        TMessageUtil::MostrarInformacao(Texto);
}

}  // namespace

QTableWidget* CriaGrade(QWidget* Pai, const char* Nome, const QStringList& Titulos, const QList<int>& Marcas)
{
    auto* g = new QTableWidget(0, static_cast<int>(Titulos.size()), Pai);
    g->setObjectName(QLatin1String(Nome));
    g->setHorizontalHeaderLabels(Titulos);
    g->verticalHeader()->hide();
    // A double click does not open an editor, which leaves it free for the dialogs to use as a
    // command.
    g->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // The table does not take ownership of a column delegate, so it is made the delegate's parent
    // in order to free it.
    for (int c : Marcas)
        g->setItemDelegateForColumn(c, new TDelegadoMarca(g));
    return g;
}

// Missing texts become empty cells, so an empty list gives a blank row. Each cell gets an item
// even when blank, because a cell without one would be editable and the lock on the other columns
// would be lost.
void AdicionaLinha(QTableWidget* Grade, const QStringList& Textos, const QList<int>& Editaveis)
{
    const int linha = Grade->rowCount();
    Grade->insertRow(linha);
    for (int c = 0; c < Grade->columnCount(); ++c) {
        auto* item = new QTableWidgetItem(Textos.value(c));
        if (!Editaveis.contains(c))
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        Grade->setItem(linha, c, item);
    }
}

// A cell without an item, or a row outside the table, reads as empty.
QString Texto(const QTableWidget* Grade, int Linha, int Coluna)
{
    const QTableWidgetItem* i = Grade->item(Linha, Coluna);
    return i ? i->text() : QString();
}

// An existing item keeps its flags; one created here is editable, so locked columns depend on
// AdicionaLinha having made the row.
void DefineTexto(QTableWidget* Grade, int Linha, int Coluna, const QString& Texto)
{
    if (QTableWidgetItem* i = Grade->item(Linha, Coluna))
        i->setText(Texto);
    else
        Grade->setItem(Linha, Coluna, new QTableWidgetItem(Texto));
}

QString FormataPreco(const QString& Preco)
{
    if (Preco.trimmed().isEmpty())
        return QString();
    try {
        return formatarMascara(QStringLiteral("######0.00"), FValorTexto(Preco.trimmed()));
    } catch (const std::exception&) {
        // Text that does not convert is shown as it came, rather than hidden or raised to the
        // caller.
        return Preco;
    }
}

// A refused cell is already empty when the message appears, so checking it again passes: "abc"
// returns false the first time and true the next.
bool ChecaPreco(QTableWidget* Grade, int Linha, int ColunaPreco, const QString& CodGrade, Estilo Modo)
{
    const QString texto = Texto(Grade, Linha, ColunaPreco).trimmed();
    if (texto.isEmpty())
        return true;
    double valor = 0;
    try {
        valor = FValorTexto(texto);
    } catch (const std::exception&) {
        DefineTexto(Grade, Linha, ColunaPreco, QString());
        avisa(Modo, Modo == Estilo::Alerta ? QStringLiteral("Valor inválido.") : QStringLiteral("Valor inválido!"));
        return false;
    }
    if (valor < 0) {
        DefineTexto(Grade, Linha, ColunaPreco, QString());
        avisa(Modo, Modo == Estilo::Alerta
                        ? QStringLiteral("O preço da grade ") + CodGrade
                              + QStringLiteral(" deve ser maior que 0 (zero).")
                        : QStringLiteral("O Preço da Grade ") + CodGrade + QStringLiteral(" deve ser maior que 0(Zero)!"));
        return false;
    }
    DefineTexto(Grade, Linha, ColunaPreco, formatarMascara(QStringLiteral("#######0.00"), valor));
    return true;
}

void ChecaCodBarra(QTableWidget* Grade, int Linha, int ColunaBarra, Estilo Modo, bool Gtin)
{
    QString barra = Texto(Grade, Linha, ColunaBarra).trimmed();
    if (barra.size() > 20) {
        avisa(Modo, QStringLiteral("O código de barra informado possui mais de 20 caracteres."));
        barra = barra.left(20);
    }
    // The trimmed and cut text is stored before the GTIN check, so a barcode that is kept stays in
    // that form; 23 typed characters are checked as the first 20.
    DefineTexto(Grade, Linha, ColunaBarra, barra);
    if (Gtin && !validacaoGtin::Valida(barra, true))
        DefineTexto(Grade, Linha, ColunaBarra, QString());
}

// Asks one question for the whole grid, unlike ChecaCodBarra, and changes no cell. Each refused
// row is listed as code, hyphen and barcode.
bool RevisaGtin(const QTableWidget* Grade, int ColunaCodigo, int ColunaBarra)
{
    QStringList recusadas;
    try {
        for (int l = 0; l < Grade->rowCount(); ++l) {
            const QString barra = Texto(Grade, l, ColunaBarra).trimmed();
            if (!validacaoGtin::Valida(barra, false))
                recusadas << Texto(Grade, l, ColunaCodigo) + QStringLiteral("-") + barra;
        }
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + QStringLiteral("\r") + produto::ClasseDe(e));
    }
    if (recusadas.isEmpty())
        return true;
    return TMessageUtil::Perguntar(QStringLiteral("Uma ou mais grades estão com a referência inválida, o que pode "
                                                  "causar \rproblemas na emissão da NFe por conta das validações do "
                                                  "GTIN.\rDeseja manter essa(s) referência(s)?\r")
                                   + recusadas.join(QLatin1Char('\r')));
}

}  // namespace gradeTela
