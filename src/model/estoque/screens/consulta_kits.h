#pragma once

#include "core/screens/frm_basico.h"

#include <QString>
#include <memory>

class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;
class TClientDataSet;
class TColKitcab;
class TKitcab;
class TSQLConnection;

// "Consulta de kit's": the clerk picks a kit. In the list mode every
// registered kit is listed; in the search mode the kits whose product
// description holds the typed text. Reads run on the connection given (the
// caller's, so its uncommitted rows are seen) or on the main one.
class TfrmConsultaDeKits : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfrmConsultaDeKits(TSQLConnection* Conexao = nullptr, QWidget* Pai = nullptr);
    ~TfrmConsultaDeKits() override;

    // Modo 1 is the list mode, any other the search mode; Opcao is kept
    // unused. The picked kit with its components, or nothing (cancelled, or
    // no kit registered in list mode, after a warning). Failures are raised
    // as "Houve um problema durante a consulta aos kit´s cadastrados.\r" +
    // the cause + "\r" + the failure's kind.
    static std::unique_ptr<TKitcab> FConsultaKits(bool Opcao, int Modo, TSQLConnection* Conexao = nullptr);

    QWidget* pnlCabecalho;
    QLineEdit* edtDescKit;
    QPushButton* btnPesquisar;
    QTableView* gridKits;
    QPushButton* btnOk;
    QPushButton* btnSair;
    TClientDataSet* cdsKit;

    void PCarregaTodosKits();
    void PPesquisaKits(const QString& Texto);

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void clicarOkSeHouverKits();

    TSQLConnection* conexao_;
    std::unique_ptr<TColKitcab> kits_;
    bool opcao_ = false;
    int modo_ = 1;
};
