#pragma once

// The synchronisation service of the tests: the documents it was given.
// Registered while it lives.
#include "core/funcoes/registro.h"
#include "nfse/engine/common/sincronizacao_nfse.h"

#include <QStringList>

class SincronizacaoFalsa final : public ISincronizacaoNF {
public:
    SincronizacaoFalsa() { anterior_ = Registro<ISincronizacaoNF>::registrar(this); }
    ~SincronizacaoFalsa() override { Registro<ISincronizacaoNF>::registrar(anterior_); }
    void AdicionaFilaSincronizacao(TSQLConnection*, const TDocumentoSincronizacaoNF& D) override
    {
        fila << QStringLiteral("%1/%2 %3 %4-%5").arg(D.TipoNFe).arg(D.TipoSincNFe).arg(D.CodEmpresa, D.NumNF, D.Serie);
    }
    void IniciaSincronizacao() override { ++inicios; }

    QStringList fila;
    int inicios = 0;

private:
    ISincronizacaoNF* anterior_;
};
