#pragma once

#include <QString>

class TCustomConnection;

// The insurer workshop import's reads that no one table answers: the
// branch's city's IBGE code and the branch's order generator, in the
// caller's transaction.
class TConsultasPortoSeguro {
public:
    explicit TConsultasPortoSeguro(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The IBGE code of the branch's city, without trailing blanks; empty
    // when the branch or its city is not registered.
    QString MunicipioDaFilial(const QString& CodEmpresa);
    // Moves the generator by Passo and answers its new value. The name
    // goes into the statement's text: only the program's own names.
    int AvancaGerador(const QString& Gerador, int Passo);

private:
    TCustomConnection* conexao_;
};
