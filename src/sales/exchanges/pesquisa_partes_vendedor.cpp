/*
 * Validates a typed seller code: the code is padded, the seller read and, if asked for, the block,
 * the active flag and the tax number are checked in that order. The first failure sets Recusa and
 * ends the checks, while the seller's code and name stay filled for the caller.
 */
#include "sales/exchanges/pesquisa_partes_vendedor.h"

#include "core/db/sql_direto.h"
#include "core/funcoes/funcoes.h"
#include "core/texto/preenchimento.h"
#include "core/validacoes/validacoes.h"
#include "sales/exchanges/consultas_trocas_consultas.h"

using namespace Qt::Literals::StringLiterals;

namespace vendedorPesquisaPartes {

TValidacaoVendedor Validar(TCustomConnection* Conexao, const QString& Codigo, bool Verificacoes)
{
    TValidacaoVendedor r;
    r.Vendedor.Codigo = FStrZero(Codigo, 4);
    const QVariantHash linha = TConsultasTrocasConsultas::Vendedor(Conexao, r.Vendedor.Codigo);
    if (linha.isEmpty()) {
        r.Recusa = u"Vendedor não cadastrado!"_s;
        return r;
    }
    r.Vendedor.Existe = true;
    r.Vendedor.Nome = db::TextoDaLinha(linha, u"NOME"_s).trimmed();
    if (!Verificacoes)
        return r;
    // Set before the checks, so it is true even when the seller passes; the refusal for an unknown
    // seller leaves it false.
    r.Informacao = true;
    // A database without the block or person-kind columns reads them empty.
    if (db::TextoDaLinha(linha, u"CLIBLOQUEADO"_s).trimmed() == u"S"_s) {
        r.Recusa = u"Vendedor bloqueado!"_s;
        return r;
    }
    if (db::TextoDaLinha(linha, u"ATIVO"_s).trimmed() == u"N"_s) {
        r.Recusa = u"Vendedor desativado!"_s;
        return r;
    }
    const QString documento = TFuncoes::SomenteNumeros(db::TextoDaLinha(linha, u"CGCCPF"_s));
    // Whatever is not F, an empty kind included, is checked as J.
    if (db::TextoDaLinha(linha, u"PESSOA_FJ"_s).trimmed() != u"F"_s) {
        if (!FValidaCPFCNPJ(documento, u"J"_s))
            r.Recusa = u"O CGC deste Vendedor está inválido."_s;
    } else if (!FValidaCPFCNPJ(documento, u"F"_s)) {
        r.Recusa = u"O CPF deste Vendedor está inválido."_s;
    }
    return r;
}

}  // namespace vendedorPesquisaPartes
