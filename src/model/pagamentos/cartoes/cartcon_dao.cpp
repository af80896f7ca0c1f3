#include "model/pagamentos/cartoes/cartcon_dao.h"

#include "model/pagamentos/cartoes/cartconcompl_dao.h"

namespace {

// The columns the register is read with; the two it does not use (the POS
// card mark and the digital wallet) are left out.
const char* const kSelecaoCartcon =
    "SELECT CODIGO, TIPO, NOME, PERCDESC, TELEFONE, CONTATO, CODCLIENTE, OBSERVACAO, CODPRAZO, DIAVENCIMENTO, "
    "CREDAUTO, CODBANCO, CODAGEN, CONTA, OUTRASTXS, VLRCOMPROVANTE, CONTACXA, TAXADEFL, BANDEIRA, CENTROCUSTO, "
    "DIASCOMPENSACAO, CONTACXARETENCAO, NUMEROPARCELAS, INDICE, DESATIVADO, CARTAODEBITO, TAXAMENSALANTECIP, "
    "TIPOCARTAO, IMPORTADOPORTOSEGURO, VERSION, COD_CONV_JAVA, COD_CONV_PLANO_JAVA, COD_FILIAL_JAVA, "
    "ID_FILIAL_JAVA, TIPOBANDEIRA, TIPO_JAVA, FORMAPAGAMENTOECOM, NUMEROPARCELAECOM, MODELOCARTAO, TIPOCONVENIO, "
    "CONTACXAANTECIPACAO, REVISAR, IDOPERADORA, INTEGRA_SMART_TEF FROM CARTCON WHERE CODIGO = :CODIGO";

}  // namespace

TCartconDao::TCartconDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CARTCON"), {QStringLiteral("CODIGO")})
{
}

std::unique_ptr<TCartcon> TCartconDao::RetornarCartcon(const QString& Codigo)
{
    std::unique_ptr<TCartcon> cartcon;
    Percorrer(Consulta(QString::fromLatin1(kSelecaoCartcon), TCondicaoSQL({}, {{QStringLiteral("CODIGO"), Codigo}})),
              db::ColunaAusente::ExigirTodas, [&](const db::TLeitorModelo& l) {
                  cartcon.reset(l.Novo<TCartcon>());
                  return false;
              });
    if (cartcon)
        cartcon->SetColCartconcompl(RetornarComplementos(cartcon->GetCodigo()));
    return cartcon;
}

std::unique_ptr<TColCartconcompl> TCartconDao::RetornarComplementos(const QString& Codigo)
{
    std::unique_ptr<TColCartconcompl> lista = TCartconcomplDao(Conexao()).RetornarLista(Codigo);
    return lista ? std::move(lista) : std::make_unique<TColCartconcompl>();
}
