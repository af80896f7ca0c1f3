#pragma once

// The voided ranges of NF-e numbers (INUTILIZACAONFE): each row one range
// of a branch's series voided at the authority ("A") or refused ("R"),
// with the signed request and the answer.

#include <QDate>
#include <QString>
#include <memory>
#include <vector>

class TCustomConnection;

struct TInutilizacaonfe {
    int IdInutilizacaonfe = 0;
    int LimiteInicial = 0;
    int LimiteFinal = 0;
    QString XmlEnvio;
    QString XmlRetorno;
    QString Status;
    QString Motivo;
    QString Serie;
    QDate Data;
    QString CodEmpresa;
};

using TColInutilizacaonfe = std::vector<TInutilizacaonfe>;

class TInutilizacaonfeDAO {
public:
    explicit TInutilizacaonfeDAO(TCustomConnection* Conexao) : conexao_(Conexao) {}
    // The rows of the branch's series whose limits are those given (every
    // row when the branch is empty); nullptr when none. The values are
    // bound, never written into the statement.
    std::unique_ptr<TColInutilizacaonfe> Listar(const QString& CodEmpresa = {}, const QString& Serie = {},
                                                int LimiteInicial = 0, int LimiteFinal = 0);
    // In the caller's transaction; a failure raises "Ocorreu um erro ao
    // tentar inserir os dados da TInutilizacaonfeDAO.\rMotivo: ...".
    bool Inserir(const TInutilizacaonfe& Modelo);

private:
    TCustomConnection* conexao_;

public:
    // The next value of the voided ranges' generator (G_IDINUTILIZACAONFE,
    // moved on by one).
    int ProximoId();
    // Whether a range of those limits is recorded, of any branch and series.
    bool ExisteFaixa(int LimiteInicial, int LimiteFinal);
};
