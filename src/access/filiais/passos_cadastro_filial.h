#pragma once

#include "access/filiais/cadastro_filiais_bo.h"

#include <QString>
#include <QStringList>
#include <functional>

class TCustomConnection;

// What a branch's save and delete do beyond the branch's row: the per-branch
// number generators, the default settings, the product complement rows, the
// benefit-code settings of the branch's state, the special regimes, the
// fiscal-printer row, the pre-sale switch and the DAV report models; and the
// movement check that protects a branch in use. Everything but the
// benefit-code settings runs on the register's connection, inside the save's
// or delete's transaction.
class TPassosCadastroFilial : public IPassosCadastroFilial {
public:
    // The benefit-code settings of a state: creates the default ones when
    // the state has none. Raises on failure.
    using TConfiguraCodigoBeneficio = std::function<void(const QString& Estado)>;

    // Conexao: the register's connection at each call (by default the main
    // window's DbMovanta). Without ConfiguraCodigoBeneficio a branch with a
    // state is refused with "Rotina não implementada!".
    explicit TPassosCadastroFilial(TConfiguraCodigoBeneficio ConfiguraCodigoBeneficio,
                                   std::function<TCustomConnection*()> Conexao = {});

    bool FFilialTemMovimento(const QString& CodEmpresa) override;
    void AposIncluir(const QString& CodEmpresa, const TDadosDependentesFilial& Dados) override;
    void AposAlterar(const QString& CodEmpresa, const TDadosDependentesFilial& Dados) override;
    void AntesExcluir(const QString& CodEmpresa) override;

    // The generators every branch has besides its quotation and PDV ones
    // and the NFS-e number (written with the branch's NFS-e series): DAV,
    // pre-sale code, comanda, pre-sale number and the orders that derive
    // from pre-sales.
    static QStringList GeneratorsNovaFilial(const QString& CodEmpresa);
    // The tables whose rows count as the branch's movement, in the order
    // they are asked.
    static QStringList TabelasMovimento();

    void PCriaComplementoProdutos(const QString& CodEmpresa);
    void PConfiguraCodigoBeneficio(const QString& Estado);
    void PGravaUtilizaPreVenda(const QString& CodEmpresa, const TDadosDependentesFilial& Dados);
    void PGravaRelatorioDAV(int CodModeloRel, const QString& Descricao, int Personalizado, const QString& CodEmpresa);
    // Reports its own failure and lets the save go on.
    void PGravaOptanteSimplesNFSe(const QString& CodEmpresa, int Valor);
    void PGravaRegimesEspeciais(const QString& CodEmpresa, const QList<TRegimeEspecialFilial>& Regimes);

private:
    TCustomConnection* conexao() const;

    TConfiguraCodigoBeneficio configuraCodigoBeneficio_;
    std::function<TCustomConnection*()> conexao_;
};
