/*
 * Helpers without state of their own: they act on the widgets, data set and variables the caller
 * passes in, and hand results back through references or the return value.
 */
#include "shell/dialogos/screens/botoes_dialogo.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/screens/rotinas_tela.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

QPushButton* PNovoBotaoLinha(QWidget* Pai, QBoxLayout* Linha, const char* Nome, const QString& Texto)
{
    auto* b = FNovoBotao(Pai, Nome, Texto);
    Linha->addWidget(b);
    return b;
}

bool PEnterPressionaBotao(QWidget* Foco, int& Tecla)
{
    auto* b = qobject_cast<QPushButton*>(Foco);
    if (!b)
        return false;
    // Cleared before the click, since the click runs its handlers at once and they may open or
    // close a dialog before returning.
    Tecla = 0;
    b->click();
    return true;
}

void PEscLimpaOuFecha(QDialog* Dialogo, bool Preenchido, const std::function<void()>& Limpar)
{
    if (Preenchido)
        Limpar();
    else
        Dialogo->close();
}

void PGuardaLinhaAtual(TClientDataSet* DataSet, const QString& CampoCodigo, QString& Codigo, const QString& CampoDescricao,
                       QString& Descricao)
{
    // With no row to read, Codigo and Descricao keep what the caller had in them.
    if (!DataSet->Active() || DataSet->IsEmpty())
        return;
    Codigo = DataSet->FieldByName(CampoCodigo).AsString();
    Descricao = DataSet->FieldByName(CampoDescricao).AsString();
}

QList<TColunaGrade> FColunasDoDataSet(TClientDataSet* DataSet)
{
    QList<TColunaGrade> colunas;
    for (int i = 0; i < DataSet->FieldCount(); ++i) {
        TColunaGrade c;
        // Only the field name is set; the other members keep the defaults of TColunaGrade.
        c.Campo = DataSet->Fields(i).FieldName();
        colunas << c;
    }
    return colunas;
}
