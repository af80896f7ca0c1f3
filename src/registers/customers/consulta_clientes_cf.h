#pragma once

#include "core/interface/visao_controles.h"
#include "registers/customers/consultas_clientes_cf.h"

#include <QList>
#include <QStringList>

class TCustomConnection;

// The screen "Consulta cliente com CF" as its engine sees it: the controls
// of controlesConsClieEmiteCF::Nomes and the grid of the results.
class IVisaoConsClieEmiteCF : public IVisaoControles {
public:
    // The grid's rows (name, code, freight letter, small receipts, CTF);
    // none: the grid emptied.
    virtual void DefinirResultado(const QList<QStringList>& Linhas) = 0;
    virtual void Fechar() = 0;
};

// The consultation of the customers whose supply contract lets them use
// CTF or small receipts, filtered by the beginning of the name, the code
// and, when ticked, the use of freight letters. Read only.
class TConsultaClientesCF {
public:
    static constexpr const char* kTitulo = "Consulta cliente com CF";

    TConsultaClientesCF(IVisaoConsClieEmiteCF& Visao, TCustomConnection* Conexao);

    void FormShow();
    // Leaving the code with text pads it to 8 digits.
    void CodClienteExit();
    // The consultation: with rows the filters are locked until Limpar.
    void BtPesquisarClick();
    void BtLimparClick();
    void BtSairClick();

private:
    void travarFiltros(bool Sim);

    IVisaoConsClieEmiteCF& visao_;
    TConsultasClientesCF consultas_;
};
