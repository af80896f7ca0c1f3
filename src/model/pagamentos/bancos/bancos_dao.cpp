/*
 * Reads one bank by its code into a new TBancos and cleans its integration flag before handing it
 * over. The caller owns the result.
 */
#include "model/pagamentos/bancos/bancos_dao.h"

#include "core/db/sql_query.h"

TBancosDao::TBancosDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("BANCOS"), {QStringLiteral("CODBANCO")})
{
}

std::unique_ptr<TBancos> TBancosDao::RetornarBanco(const QString& CodBanco)
{
    // The column list must cover the fields of TBancos, since the walk below runs with
    // ColunaAusente::Erro.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT CODBANCO, NOMEBANCO, CNPJ, CEP, ENDERECO, NUMERO, COMPLEMENTO, "
                                           "BAIRRO, ESTADO, CODCIDADE, INTEGRACAO_BOLETO FROM BANCOS "
                                           "WHERE 1=1 AND CODBANCO = :CODBANCO"),
                            TCondicaoSQL({}, {{QStringLiteral("CODBANCO"), CodBanco}}));
    std::unique_ptr<TBancos> banco;
    Percorrer(q, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        // The reader hands back a raw pointer, which the unique_ptr takes over at once; with no
        // row it stays null.
        banco.reset(l.Novo<TBancos>());
        return false;
    });
    // The flag is one byte wide: what the register keeps above it is no flag.
    if (banco)
        banco->SetIntegracaoBoleto(banco->GetIntegracaoBoleto() & 0xFF);
    return banco;
}
