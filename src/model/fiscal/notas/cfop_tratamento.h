#pragma once

#include <QString>
#include <QStringList>
#include <array>

class TCustomConnection;

// What the CFOP of an invoice item is chosen from: the product, its ICMS CST
// and CSOSN, the CFOP it has now and the four CFOPs of the operation type.
struct TBaseAnaliseCFOP {
    QString CodProd;
    QString Cst;
    QString Csosn;
    QString Cfop;
    std::array<QString, 4> CfopsOperacao;
};

// The candidate CFOPs of a choice, in priority order; an empty slot matches
// nothing.
using TCandidatosCFOP = std::array<QString, 4>;

// Chooses the CFOP of an invoice item among candidates: the CFOP the item
// has, else those of its operation type. A candidate is allowed by the
// CSOSN_CFOP links of the item's CSOSN (only for a logged branch under the
// Simples Nacional that issues NF-e), else by the CST_CFOP links of its CST,
// else by the product's own CFOPs inside and outside the state (only when
// the NF parameters import the CFOP of quotes and point-of-sale orders).
// Where several candidates are allowed, the first in candidate order wins.
// Every query runs on the database the caller gives; the parameters are read
// through the parameters facade.
class TCFOPTratamento {
public:
    explicit TCFOPTratamento(TCustomConnection* Database);

    // The CFOP of the item; the operation's first CFOP when no rule gives
    // one. Failures are raised as "Ocorreu um problema ao buscar CFOP do
    // Item.\rProduto: <product>\rCST: <cst>\rMotivo: <reason>".
    static void RetornaCFOPItem(TCustomConnection* Database, const TBaseAnaliseCFOP& Base, QString& Cfop);
    // The same choice among the operation's CFOPs alone ("xxxx/yyyy" texts).
    static void RetornaCFOPOperacao(TCustomConnection* Database, const QString& CodProd, QString& Cfop,
                                    const QString& CfopsOperacao1, const QString& CfopsOperacao2, const QString& Csosn,
                                    const QString& Cst);
    // Every CFOP of the operation that the CSOSN allows, or failing that the
    // CST, written one after the other ("51025405"); empty unless the branch
    // is under the Simples Nacional, issues NF-e and Csosn is given.
    static void RetornaCFOPsCsosnOperacao(TCustomConnection* Database, const QString& Csosn, QString& Cfops,
                                          const QString& CfopsOperacao1, const QString& CfopsOperacao2,
                                          const QString& Cst);
    // The four candidates of the operation's two "xxxx/yyyy" texts. Raises
    // "O Primeiro CFOP do tipo de operação passado não está preenchido
    // corretamente." for a first text shorter than 4 characters.
    static void MontaCFOPsOperacao(const QString& CfopsOperacao1, const QString& CfopsOperacao2,
                                   TCandidatosCFOP& Candidatos);

private:
    QString porCsosn(const QString& Csosn, const TCandidatosCFOP& Candidatos);
    QString porCst(const QString& Cst, const TCandidatosCFOP& Candidatos);
    QString porProduto(const QString& CodProd, const TCandidatosCFOP& Candidatos);
    // The CSOSN, CST and product rules in turn; the first CFOP one gives.
    QString escolhe(const QString& CodProd, const QString& Csosn, const QString& Cst,
                    const TCandidatosCFOP& Candidatos);
    bool simplesComNFe();
    // The CFOPs among the candidates linked to the CSOSN (CSOSN_CFOP),
    // respectively the CST (CST_CFOP), in CFOP order.
    QStringList ligacoesCsosn(const QString& Csosn, const TCandidatosCFOP& Candidatos);
    QStringList ligacoesCst(const QString& Cst, const TCandidatosCFOP& Candidatos);
    // The ties of the tax code in Tabela ("CSOSN_CFOP" or "CST_CFOP").
    QStringList consultaLigacoes(const QString& Tabela, const QString& Codigo, const TCandidatosCFOP& Candidatos);

    TCustomConnection* database_;
};
