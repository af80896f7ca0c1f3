#pragma once

class TCustomConnection;
class TSQLQuery;
struct TCondicaoSQL;

// The ICMS-ST restitution's reads: the purchase returns (NFSAIDC with their
// NF-e and customers) and the inbound invoices they returned (through the
// returned items, with their suppliers), and those a restitution already
// names. Each opens the caller's query (of this object's connection), the
// rows of returns as CODEMPRESA, NUMNFDEVOLUCAO, SERIENFDEVOLUCAO,
// CODCLIENTE, NOME, CHAVEACESSO, those of inbound invoices as MARCAR,
// CODFORNECNFENTRADA, NOMEFORNECEDOR, CGCCPFENTRADA, CODEMPRESA,
// NUMNFENTRADA, NUMNFDEVOLUCAO, SERIENFDEVOLUCAO, CHAVEACESSO.
class TConsultasRestituicaoICMSST {
public:
    explicit TConsultasRestituicaoICMSST(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The returns, and their inbound invoices (unmarked), that the
    // condition over NFSAIDC selects (text after WHERE).
    void AbreDevolucoesDeCompra(TSQLQuery& Query, const TCondicaoSQL& Onde);
    void AbreEntradasDevolvidas(TSQLQuery& Query, const TCondicaoSQL& Onde);
    // The returns, and their inbound invoices (marked), of the restitution
    // rows the condition over RESTITUICAOICMSSTDEV selects (its WHERE
    // included).
    void AbreDevolucoesRestituidas(TSQLQuery& Query, const TCondicaoSQL& Onde);
    void AbreEntradasRestituidas(TSQLQuery& Query, const TCondicaoSQL& Onde);

private:
    TCustomConnection* conexao_;
};
