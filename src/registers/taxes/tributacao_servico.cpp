/*
 * Supplies the fixed list of ISS taxation situations, each a code with its explanatory Portuguese
 * text. The list is built in memory on first use and shared with callers through a const
 * reference. The texts fall into fully taxed situations (Z1 to Z3), the same three with a reduced
 * base (Z4 to Z6), exemption and immunity (Z7 and Z8), and untaxed ones (Z9 to Z12).
 */
#include "registers/taxes/tributacao_servico.h"

using namespace Qt::Literals::StringLiterals;

namespace tributacaoServico {

// The reference stays valid until program exit, so callers need no copy. By their texts, Z1
// charges the issuer, Z2 leaves the tax to a customer that is a municipal public body and Z3 to
// one that is not; Z4, Z5 and Z6 repeat this with the valor_deducao amount taken off the base.
const QList<TSituacao>& Situacoes()
{
    // Initialised once, on the first call, even if several threads make it together. Entries
    // follow the number in the code; sorting them as text would put Z10 before Z2.
    static const QList<TSituacao> situacoes{
        {u"Z1"_s,
         u"Tributada Integralmente: o valor do imposto será lançado para o emissor da nota."_s},
        {u"Z2"_s,
         u"Tributada Integralmente com ISSRF: o valor do imposto não será lançado, pois "
         u"será recolhido pelo tomador, caso seja órgão público municipal."_s},
        {u"Z3"_s,
         u"Tributada Integralmente e sujeita à Substituição Tributária: o valor do imposto "
         u"não será lançado, pois será recolhido pelo tomador\n(substituto tributário), "
         u"caso não seja um órgão público municipal."_s},
        {u"Z4"_s,
         u"Tributada com redução da base de cálculo: o valor do imposto será lançado para "
         u"o emissor da nota, porém, na apuração da base de cálculo,     \nserá descontado "
         u"o valor da tag <valor_deducao> (esta situação tributária somente se aplica, "
         u"caso o serviço consignado seja o de código 1705)."_s},
        {u"Z5"_s,
         u"Tributada com redução da base de cálculo com ISSRF: o valor do imposto não será "
         u"lançado, pois será recolhido pelo tomador, caso seja órgão \npúblico municipal, "
         u"porém na apuração da base de cálculo será descontado o valor da tag "
         u"<valor_deducao> (esta situação tributária somente se\naplica, caso o serviço "
         u"consignado seja o de código 1705)."_s},
        {u"Z6"_s,
         u"Tributada com redução da base de cálculo e sujeita à Substituição Tributária: o "
         u"valor do imposto não será lançado, pois será recolhido pelo \ntomador, caso não "
         u"seja um órgão público municipal, porém na apuração da base de cálculo será "
         u"descontado o valor da tag <valor_deducao> (esta\nsituação tributária somente se "
         u"aplica, caso o serviço consignado seja o de código 1705)."_s},
        {u"Z7"_s,
         u"Isenta: não irá gerar valor de imposto, pois o prestador é isento."_s},
        {u"Z8"_s,
         u"Imune: não irá gerar valor do imposto, pois o prestador é imune."_s},
        {u"Z9"_s,
         u"Não Tributada - ISS regime Fixo: não irá influenciar no cálculo do imposto, "
         u"pois o valor é previamente calculado."_s},
        {u"Z10"_s,
         u"Não Tributada - ISS regime Estimativa: não irá influenciar no cálculo do "
         u"imposto, pois o valor é previamente estimado."_s},
        {u"Z11"_s,
         u"Não Tributada - ISS Construção Civil recolhido antecipadamente: não irá gerar "
         u"valor de imposto, pois foi recolhido antecipadamente. (esta \nsituação "
         u"tributária somente se aplica, caso os serviços consignados sejam os de código "
         u"1701, 1702, 1703, 1705, 1719)"_s},
        {u"Z12"_s,
         u"Não Tributada - Ato Cooperado: não irá gerar valor do imposto, pois a prestação "
         u"de serviço para cooperados não está sujeita ao ISS; porém,\nmesmo que "
         u"cooperativa e caso o serviço seja prestado para um não cooperado, deve-se "
         u"utilizar das outras situações tributárias, de acordo  \ncom o caso."_s},
    };
    return situacoes;
}

}  // namespace tributacaoServico
