#pragma once

#include <QString>

class TMotorFatura;

// The series of the invoice, the document code and the next invoice number.
class TNumeracaoFatura {
public:
    explicit TNumeracaoFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- added by set-up ---
    // The service series box.
    void PConfiguraSerieNFSe();

    // --- added by Execucao ---
    // The number jumps: the invoice before it in the series is missing.
    bool FSaltoNumeracaoNF(const QString& NumNF, const QString& Serie);

private:
    TMotorFatura& m_;
};

// --- added by set-up ---
#include "core/funcoes/registro.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/visao_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "params/faturamento/cdoperc.h"

#include "rotinas/configuracoes_fiscais.h"

// Minimal: the service series are loaded by the numbering; without a
// service operation on a branch with NFS-e none is chosen.
inline void TNumeracaoFatura::PConfiguraSerieNFSe()
{
    const TCdoperc* op = m_.CdOperc() ? m_.CdOperc() : m_.Entrada().CdOperc();
    const QString tp = op ? op->GetTpoperacao() : QString();
    const bool nfse = configuracoesFiscais::FUtilizaNFSe(m_.Conexao());
    if (nfse && (tp == QLatin1String("1") || tp == QLatin1String("4")))
        registroDetalhe::naoImplementada();
    m_.Visao().DefinirIndice(QStringLiteral("CbSerieNFse"), -1);
}
