#pragma once

#include "printing/screens/frm_tabulacao.h"

class TCustomConnection;
class TNumEdit;

// The layout of the service lines that an invoice prints where its own
// layout holds the memory field "Serviços" (TABULASERVICO). Opened by the
// invoice layout's editor as a modal dialog, with that editor's access
// level and its single-invoice setting.
//
// What sets it apart: rows keyed by CODIGO; fields saved in the register
// leave the printed layout (POSICAO 999) until the next accept, inside a
// transaction of their own; the accept renumbers (every row first at 99,
// the printed ones 1..n) instead of exchanging positions; two numeric
// settings kept in fixed rows at POSICAO 999; and the asterisk option only
// while the invoice layout prints a single invoice.
class TFTabServ : public TFrmTabulacao {
    Q_OBJECT
public:
    explicit TFTabServ(TCustomConnection* Banco, QWidget* Pai = nullptr);

    // Whether the invoice layout prints one invoice for all fields: the
    // register then offers "Preenche c/Asteriscos" and saves its mark.
    void DefinirNotaUnica(bool Sim);
    bool NotaUnica() const { return notaUnica_; }
    // The invoice editor's access level, which this dialog follows.
    void DefinirNivelAcesso(const QString& Nivel) { nivel_ = Nivel; }

    // TAMANHO of the fixed row of that name; 0 when there is none.
    int FGetCampoFixoNumerico(const QString& Nome);
    // Writes the numeric fixed row of that name (POSICAO 999).
    void PSetCampoFixoNumerico(const QString& Nome, int Valor);

protected:
    void LeConfiguracoes() override;
    void GravaGrade(const QList<TLinhaGradeTabulacao>& Linhas) override;
    QStringList CamposMemoria() const override;
    void GravaCampo() override;
    QString NivelAcesso() override;
    void showEvent(QShowEvent* Evento) override;

private:
    TNumEdit* EdQuantidadeItens;
    TNumEdit* EdLinhaInicialItens;
    bool notaUnica_ = false;
    QString nivel_;
};
