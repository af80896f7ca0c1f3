#include "core/negocio/screens/grades_colunas_relatorio.h"

#include "core/negocio/colunas_relatorio.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/rotinas_numero.h"

#include <QTableWidget>

namespace {

// Settings grid cells.
enum CelulaConfigVarCorel {
    cvTabela, cvCampo, cvPosicao, cvLargura, cvCalculado, cvFormula, cvTotalCol, cvTotal, cvMascara, cvDescricao,
    cvTamanho, cvCelulas
};

QString celulaVarCorel(const QTableWidget* Grade, int Linha, int Coluna)
{
    const QTableWidgetItem* item = Grade->item(Linha, Coluna);
    return item ? item->text() : QString();
}

void defineCelulaVarCorel(QTableWidget* Grade, int Linha, int Coluna, const QString& Texto)
{
    if (QTableWidgetItem* item = Grade->item(Linha, Coluna))
        item->setText(Texto);
    else
        Grade->setItem(Linha, Coluna, new QTableWidgetItem(Texto));
}

QString comMascaraVarCorel(const QString& Texto, const QString& Mascara)
{
    QString numero = Texto;
    numero.remove(QLatin1Char('.'));
    return formatarMascara(Mascara, conversaoTexto::converterReal(numero));
}

}  // namespace

bool FMontaGradesVarCorel(QTableWidget* Grade, QTableWidget* Totais, QTableWidget* Config,
                          TCustomConnection* VarCorel, const QString& NomeForm, bool Selecionados)
{
    const QList<TColunaVarCorel> colunas = FColunasVarCorel(VarCorel, NomeForm, Selecionados);
    const int n = static_cast<int>(colunas.size());
    Grade->setColumnCount(n);
    if (Grade->rowCount() < 1)
        Grade->setRowCount(1);
    Config->setRowCount(n);
    Config->setColumnCount(std::max(Config->columnCount(), static_cast<int>(cvCelulas)));
    for (int i = 0; i < n; ++i) {
        const TColunaVarCorel& c = colunas.at(i);
        defineCelulaVarCorel(Grade, 0, i, c.Descricao);
        const QString celulas[cvCelulas] = {c.Tabela,    c.Campo,         QString::number(i),
                                            QString::number(c.Tamanho * 8), c.Calculado, c.Formula,
                                            c.TotalCol,  QStringLiteral("0"), c.Mascara,
                                            c.Descricao, QString::number(c.Tamanho)};
        for (int k = 0; k < cvCelulas; ++k)
            defineCelulaVarCorel(Config, i, k, celulas[k]);
    }

    Totais->setColumnCount(n);
    if (Totais->rowCount() < 1)
        Totais->setRowCount(1);
    for (int i = 0; i < n; ++i) {
        const int largura = celulaVarCorel(Config, i, cvLargura).toInt();
        Grade->setColumnWidth(i, largura);
        Totais->setColumnWidth(i, largura);
        defineCelulaVarCorel(Totais, 0, i, QStringLiteral("0"));
    }
    return n > 0;
}

void PFormataGradeVarCorel(QTableWidget* Grade, QTableWidget* Totais, QTableWidget* Config)
{
    if (Grade->rowCount() > 0)
        Grade->removeRow(Grade->rowCount() - 1);
    if (Grade->rowCount() > 1) {
        // The title row stays put: not selected nor edited with the data.
        for (int c = 0; c < Grade->columnCount(); ++c)
            if (QTableWidgetItem* item = Grade->item(0, c))
                item->setFlags(Qt::ItemIsEnabled);
    }

    for (int c = 0; c < Totais->columnCount(); ++c)
        if (celulaVarCorel(Totais, 0, c) == QLatin1String("0"))
            defineCelulaVarCorel(Totais, 0, c, QString());

    for (int linha = 1; linha < Grade->rowCount(); ++linha)
        for (int i = 0; i < Config->rowCount(); ++i) {
            const QString mascara = celulaVarCorel(Config, i, cvMascara);
            if (mascara.isEmpty())
                continue;
            QString texto = celulaVarCorel(Grade, linha, i);
            if (texto.isEmpty())
                texto = QStringLiteral("0");
            defineCelulaVarCorel(Grade, linha, i, comMascaraVarCorel(texto, mascara));
        }

    for (int i = 0; i < Config->rowCount() && i < Totais->columnCount(); ++i) {
        const QString mascara = celulaVarCorel(Config, i, cvMascara);
        const QString total = celulaVarCorel(Totais, 0, i);
        if (!mascara.isEmpty() && !total.isEmpty())
            defineCelulaVarCorel(Totais, 0, i, comMascaraVarCorel(total, mascara));
    }
}
