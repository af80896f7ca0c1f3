#pragma once

#include "core/screens/frm_basico.h"

#include <QString>
#include <memory>

class QLineEdit;
class QPushButton;
class QTableView;
class TClientDataSet;
class TColContser;
class TNumEdit;
class TRadioGroup;
class TSQLConnection;

// "Séries": the clerk marks which serial numbers of one product go with a
// quantity, by hand, automatically (the first ones listed) or by reading
// one number with an optical reader. The serial rows are the caller's; the
// dialog reads nothing from the database.
class TFrmExibeSeries : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFrmExibeSeries(QWidget* Pai = nullptr);
    ~TFrmExibeSeries() override;

    // Offers Series (the caller's) for Quantidade. Rows reserved for IdItem
    // open marked. On OK a new list with copies of the marked rows, in
    // their order; on cancel an empty list. Conexao is not used. Failures
    // are raised as "Não foi possível exibir as séries cadastradas.\r" +
    // the cause.
    static std::unique_ptr<TColContser> FExibeSeries(TSQLConnection* Conexao, const TColContser& Series,
                                                     double Quantidade, const QString& Documento,
                                                     const QString& Descricao, int IdItem);

    QTableView* gridSeries;
    QLineEdit* edtDocumento;
    QLineEdit* edtProduto;
    TNumEdit* edtQuantidade;
    TRadioGroup* RdSelecionar;
    QPushButton* BtProcessar;
    QPushButton* btLeitor;
    QPushButton* BtDesmarcar;
    QPushButton* BtOk;
    QPushButton* BtCancel;
    TClientDataSet* cdsSeries;

    int Marcados() const;
    // A double click or the space bar on the grid: toggles the current row.
    void gridSeriesDblClick();
    void BtProcessarClick();
    void btLeitorClick();
    void BtDesmarcarClick();
    void BtOkClick();

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void marcar(int RecNo, bool Marcado);
};
