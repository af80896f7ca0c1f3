#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TCustomConnection;

// The lookups of the billing parameters' field rules: the document types,
// the analytic credit cash accounts, the banks, the carteiras, the active
// sale types, and whether lots, product grades or serial numbers in use
// exist. Every value goes in bound; database errors reach the caller.
class TConsultasParametrosCampos {
public:
    using Itens = QList<QPair<QString, QString>>;  // code, description (trimmed)

    explicit TConsultasParametrosCampos(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // TIPODOC without the type "FT" (TIPODOCTO, DESCTIPO).
    Itens TiposDocumento();
    // PCONTAS rows of DC "C" whose account has 7 characters (CONTACX,
    // DESCRICAO).
    Itens ContasCaixaAnaliticas();
    // BANCOS (CODBANCO, NOMEBANCO).
    Itens Bancos();
    // TIPOVENDA rows with ATIVO 1 (CODTVENDA, DESCRICAO).
    Itens TiposVendaAtivos();
    // Whether CARTEIR has the carteira.
    bool ExisteCarteira(const QString& CodCart);
    // Whether LOTES, PRODGRADE have any row; whether CONTSER has a serial
    // number moved at least once (ULTIMOMOV >= 1).
    bool ExistemLotes();
    bool ExistemGrades();
    bool ExistemSeriesMovimentadas();

private:
    TCustomConnection* conexao_;
};
