#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_basico.h"

// "Informe o(s) filtro(s) desejado(s)": a period and optional filters
// (requester, sector, buyer, seller, purpose, observation). OK checks the
// fields and hands them back in the results; Cancel leaves them empty.
class TFDigPeriodo : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFDigPeriodo(QWidget* Pai = nullptr);

    struct TResultado {
        QString DataIni;
        QString DataFim;
        QString Requisitante;
        QString Setor;
        QString Comprador;
        QString Finalidade;
        QString Observacao;
    };
    const TResultado& Resultado() const { return resultado_; }

    void btOkClick();

protected:
    bool TeclaEsc(int& Tecla) override;

private:
    // The check of one field; false keeps the focus on it.
    bool valida(const QString& Campo);
    void limpa();

    TControlesNomeados controles_;
    TResultado resultado_;
};
