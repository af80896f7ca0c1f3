#pragma once

#include <QList>
#include <QString>

class TCustomConnection;

// A material as the materials search lists it.
struct TMaterialPesquisado {
    QString CodMat;
    QString Descricao;
    QString UnidadeSaida;
    QString Ativo;
    QString Referencia;
};

// The materials search's reads of the materials (MATERIAIS) and their stock
// per branch (COMPMATERIAL), on the connection given (not owned); the texts
// searched for are bound, never put into the statement. Database errors
// reach the caller unchanged.
class TConsultasMateriais {
public:
    explicit TConsultasMateriais(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The active materials by description: those whose description is like
    // Padrao (every active one when Padrao is empty).
    QList<TMaterialPesquisado> Ativos(const QString& Padrao);
    // The material's stock in the branch; 0 without a row there.
    double EstoqueNaFilial(const QString& CodMat, const QString& Filial);

private:
    TCustomConnection* conexao_;
};
