/*
 * Fills the payment terms register's pickers, including the descent from bank to agency to
 * account. The codes one step returns are the arguments of the next: Bancos gives the code for
 * Agencias, whose rows carry both codes that Contas needs. Every text is trimmed on the way out,
 * and the rows keep the order of their query.
 */
#include "registers/partners/consultas_integracao_cond_pag.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

QList<TFormaPgtoCondPag> TConsultasIntegracaoCondPag::FormasPagamento()
{
    QList<TFormaPgtoCondPag> r;
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_, u"SELECT CODFORMA, DESCFORMA FROM FORPGTO ORDER BY CODFORMA"_s)) {
        const db::TLinhaLida linha(l);
        r << TFormaPgtoCondPag{linha.Texto("CODFORMA").trimmed(), linha.Texto("DESCFORMA").trimmed()};
    }
    return r;
}

bool TConsultasIntegracaoCondPag::FormaPagamentoExiste(const QString& CodForma)
{
    // CodForma is bound as given, without the trimming that FormasPagamento applies to the codes
    // it returns.
    return db::ExisteLinha(conexao_, u"SELECT CODFORMA FROM FORPGTO WHERE CODFORMA = :PCODFORMA"_s,
                           {{u"PCODFORMA"_s, CodForma}});
}

QList<TBancoCondPag> TConsultasIntegracaoCondPag::Bancos()
{
    // The code breaks ties between banks of the same name, which keeps their order stable.
    QList<TBancoCondPag> r;
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_, u"SELECT CODBANCO, NOMEBANCO FROM BANCOS ORDER BY NOMEBANCO, CODBANCO"_s)) {
        const db::TLinhaLida linha(l);
        r << TBancoCondPag{linha.Texto("CODBANCO").trimmed(), linha.Texto("NOMEBANCO").trimmed()};
    }
    return r;
}

QList<TAgenciaCondPag> TConsultasIntegracaoCondPag::Agencias(const QString& CodBanco)
{
    // Each row repeats the bank code, so a chosen agency can be passed to Contas without
    // remembering the bank separately.
    QList<TAgenciaCondPag> r;
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_,
                         u"SELECT CODBANCO, CODAGEN, NOMEAGEN FROM AGENCIA WHERE CODBANCO = :PCODBANCO "
                         "ORDER BY NOMEAGEN, CODAGEN"_s,
                         {{u"PCODBANCO"_s, CodBanco}})) {
        const db::TLinhaLida linha(l);
        r << TAgenciaCondPag{linha.Texto("CODBANCO").trimmed(), linha.Texto("CODAGEN").trimmed(),
                             linha.Texto("NOMEAGEN").trimmed()};
    }
    return r;
}

QList<TContaCondPag> TConsultasIntegracaoCondPag::Contas(const QString& CodBanco, const QString& CodAgen)
{
    // An agency code identifies an agency only within its bank: agency 12 may exist at banks 1 and
    // 2, so both codes must filter.
    QList<TContaCondPag> r;
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_,
                         u"SELECT CODBANCO, CODAGEN, CONTA, CODEMPRESA FROM CONTAS "
                         "WHERE CODBANCO = :PCODBANCO AND CODAGEN = :PCODAGEN ORDER BY CONTA"_s,
                         {{u"PCODBANCO"_s, CodBanco}, {u"PCODAGEN"_s, CodAgen}})) {
        const db::TLinhaLida linha(l);
        r << TContaCondPag{linha.Texto("CODBANCO").trimmed(), linha.Texto("CODAGEN").trimmed(),
                           linha.Texto("CONTA").trimmed(), linha.Texto("CODEMPRESA").trimmed()};
    }
    return r;
}

QList<TContaCaixaCondPag> TConsultasIntegracaoCondPag::ContasCaixa()
{
    // Only codes of exactly seven characters are listed: 1010203 passes, 10102 doesn't. DC serves
    // the filter and isn't copied to the result.
    QList<TContaCaixaCondPag> r;
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_,
                         u"SELECT CONTACX, DESCRICAO, DC FROM PCONTAS WHERE DC = 'C' AND CHAR_LENGTH(CONTACX) = 7 "
                         "ORDER BY DESCRICAO"_s)) {
        const db::TLinhaLida linha(l);
        r << TContaCaixaCondPag{linha.Texto("CONTACX").trimmed(), linha.Texto("DESCRICAO").trimmed()};
    }
    return r;
}
