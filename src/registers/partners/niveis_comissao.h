#pragma once

#include "registers/partners/visao_niveis_comissao.h"

#include <QString>

class TCustomConnection;

// "Comissões": the commission of each level of a network seller, as an
// amount or a percentage (typing one clears the other), kept in
// COMISSAONIVEL as the rows of levels 1 to N, rewritten together in one
// transaction of the connection given (not owned).
class TNiveisComissao {
public:
    static constexpr int MaximoNiveis = 10;

    TNiveisComissao(IVisaoNiveisComissao& Visao, TCustomConnection* Conexao);

    // The control of a level: Prefixo ("Nivel", "Valor", "Percentual")
    // followed by the level in two digits.
    static QString NomeNivel(const QString& Prefixo, int Nivel);

    // Keeps the number of levels and the seller, makes the rows and loads the
    // stored values (levels above the number ignored).
    void Executa(int Niveis, const QString& CodVendedor);
    int Niveis() const { return niveis_; }

    // A change of a level's amount (or percentage) typed while it has the
    // focus sets the other value of the level to 0.
    void ValorChange(const QString& Controle);
    void PercentualChange(const QString& Controle);

    // The seller's rows deleted and levels 1 to N inserted, zeros included,
    // in one transaction; then closed. A failure rolls back, says so and
    // keeps the dialog open with the values typed.
    void btnOkClick();
    void btnCancelarClick();

private:
    void PMontaNiveis();
    void PCarregaComissoes();
    void PExcluiComissoes();
    void PGravaComissoes();
    void zerarOutro(const QString& Controle, const QString& Prefixo, const QString& Outro);

    IVisaoNiveisComissao& visao_;
    TCustomConnection* conexao_;
    int niveis_ = 0;
    QString codVendedor_;
    bool carregando_ = false;
};
