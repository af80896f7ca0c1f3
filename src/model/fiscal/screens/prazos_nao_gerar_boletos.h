#pragma once

#include "core/screens/frm_basico.h"

class QListWidget;
class QPushButton;
class TSQLConnection;

// "Não gerar boletos para": the payment terms for which billing generates
// no bank slips, one check per term. Created once per run and hidden when
// closed, so a later opening shows the marks as last left on screen. OK
// writes term by term, outside any transaction.
class TFPrazosnaogerarboletos : public TFrmBasico {
    Q_OBJECT
public:
    TFPrazosnaogerarboletos(TSQLConnection* Conexao, QWidget* Pai = nullptr);
    ~TFPrazosnaogerarboletos() override;

    // Shows the program's one dialog modally, creating it on the first call
    // over the terms read on the connection given.
    static void Executar(TSQLConnection* Conexao, QWidget* Pai = nullptr);
    // Frees the program's dialog (end of the run, and between tests).
    static void Liberar();

    QListWidget* CheckPrazos;
    QPushButton* BtMarcaTodos;
    QPushButton* BtDesmarcaTodos;
    QPushButton* BtOk;
    QPushButton* BtCancelar;
    int UltimoIndice = -1;

    void BtOkClick();
    void MarcaTodos(bool Marca);

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    TSQLConnection* conexao_;
};
